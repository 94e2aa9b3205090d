#pragma once

// A folder the test cannot write into: a read-only tmpfs where the test may mount one (as root,
// whom no folder's permissions stop), else a folder without write permission. Either way the
// system refuses in its own words.
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <sys/mount.h>

namespace dorvanel {

class UnwritableFolder {
public:
    UnwritableFolder() {
        const QByteArray path = folder_.path().toLocal8Bit();
        mounted_ = ::mount("tmpfs", path.constData(), "tmpfs", MS_RDONLY, "size=64k") == 0;
        if (!mounted_)
            QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::ExeOwner);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    ~UnwritableFolder() {
        if (mounted_)
            ::umount2(folder_.path().toLocal8Bit().constData(), MNT_DETACH);
        else
            QFile::setPermissions(folder_.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    [[nodiscard]] QString filePath(const QString& name) const { return folder_.filePath(name); }

    // What the system says of a file made there.
    [[nodiscard]] QString reason() const {
        return mounted_ ? QStringLiteral("Read-only file system")
                        : QStringLiteral("Permission denied");
    }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
};

} // namespace dorvanel
