#pragma once

// A movie read back by its format's own decoder, to see what a player would show: FFmpeg's for
// H.264, VP9 and GIF; for animated WebP, which Debian's FFmpeg reads only as a still, libwebp's
// through Qt's WebP reader.
#include <QImage>
#include <QSize>
#include <QString>

namespace dorvanel {

struct ReadMovie {
    QString failure; // empty when the movie read to its end
    int frames = 0;
    QSize size;
    // The last frame against a picture of the same kind, in the stream's own pixels (Y, U and V
    // for a 4:2:0 stream, R, G and B otherwise), over the picture's rows: the coding's loss.
    double lastFramePsnr = 0;
};

[[nodiscard]] ReadMovie readMovie(const QString& path, const QImage& expectedLastFrame);

} // namespace dorvanel
