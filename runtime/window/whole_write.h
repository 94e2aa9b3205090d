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
// image's encoder or a PDF's, leaves the reason of a refusal with the device below it. After the
// first refusal it takes the rest and writes none of it: the encoder then ends as it would have,
// where a failed write would send it down its error path, which does not always clean up (Qt's
// PNG writer leaks its rows when libpng gives up). Whoever owns the device below asks it.
class WholeWriteDevice final : public QIODevice {
public:
    explicit WholeWriteDevice(QIODevice& target) : target_(target) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* bytes, qint64 size) override {
        refused_ = refused_ || !writeWhole(target_, bytes, size);
        return size;
    }

private:
    QIODevice& target_;
    bool refused_ = false;
};

} // namespace dorvanel
