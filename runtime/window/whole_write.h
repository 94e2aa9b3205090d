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

// A device that passes what it is given whole to another, so that a writer that streams, an
// image's encoder or a PDF's, leaves the reason of a refusal with the device below it.
class WholeWriteDevice final : public QIODevice {
public:
    explicit WholeWriteDevice(QIODevice& target) : target_(target) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* bytes, qint64 size) override {
        return writeWhole(target_, bytes, size) ? size : -1;
    }

private:
    QIODevice& target_;
};

} // namespace dorvanel
