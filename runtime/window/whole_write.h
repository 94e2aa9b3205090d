#pragma once

#include <QIODevice>

namespace dorvanel {

// Writes all the bytes, or fails with the device's reason. A file on a disk that fills up takes
// part of them without an error; asked again, it refuses, and then names the cause ("No space
// left on device") rather than leave it unknown.
[[nodiscard]] inline bool writeWhole(QIODevice& device, const char* bytes, qint64 size) {
    while (size > 0) {
        const qint64 written = device.write(bytes, size);
        if (written <= 0)
            return false;
        bytes += written;
        size -= written;
    }
    return true;
}

} // namespace dorvanel
