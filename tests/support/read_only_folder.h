#pragma once

// A folder the test cannot write into, and what the system may say of a file made there.
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <unistd.h>

namespace dorvanel {

// Root may write anywhere it can name; the kernel's own folder for the process is read-only to
// everyone.
[[nodiscard]] inline QString readOnlyFolder(const QTemporaryDir& scratch) {
    if (geteuid() == 0)
        return QStringLiteral("/proc/self");
    QFile::setPermissions(scratch.path(), QFile::ReadOwner | QFile::ExeOwner);
    return scratch.path();
}

// The permission a user lacks, or the operation that even root may not make.
[[nodiscard]] inline QStringList readOnlyReasons() {
    return {QStringLiteral("Permission denied"), QStringLiteral("Operation not permitted")};
}

} // namespace dorvanel
