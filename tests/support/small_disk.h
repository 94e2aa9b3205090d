#pragma once

// A folder on a disk too small for what a test writes there: a tmpfs of its own where the test
// may mount one (as root, as CI runs), else the process's file size limit with SIGXFSZ ignored,
// so that a write past it fails with EFBIG. Either way a write there fails as on a full disk, in
// the system's words.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <csignal>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>

namespace dorvanel {

class SmallDisk {
public:
    explicit SmallDisk(long kibibytes) {
        const std::string options = "size=" + std::to_string(kibibytes) + "k";
        mounted_ = ::mount("tmpfs", folder_.path().toLocal8Bit().constData(), "tmpfs", 0,
                           options.c_str()) == 0;
        if (mounted_)
            return;
        ::getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit limited{static_cast<rlim_t>(kibibytes) * 1024, before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limited);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    ~SmallDisk() {
        if (mounted_) {
            ::umount2(folder_.path().toLocal8Bit().constData(), MNT_DETACH);
            return;
        }
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previousHandler_);
    }

    [[nodiscard]] QString filePath(const QString& name) const { return folder_.filePath(name); }
    [[nodiscard]] QString path() const { return folder_.path(); }

    // What the system says of a write that does not fit.
    [[nodiscard]] QString reason() const {
        return mounted_ ? QStringLiteral("No space left on device")
                        : QStringLiteral("File too large");
    }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
    rlimit before_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

} // namespace dorvanel
