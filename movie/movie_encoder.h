#pragma once

#include "movie_format.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace dorvanel {

// Frames in, a movie file out. The file appears whole once finish() succeeds, and not at all
// otherwise: until then it is written to a temporary beside it.
//
// A miss is returned as a value: the reason, in words for the user.
class MovieEncoder {
public:
    virtual ~MovieEncoder() = default;

    // The next frame, of the size given at the start.
    [[nodiscard]] virtual std::optional<QString> add(const QImage& frame) = 0;
    // Encodes what the encoder still holds and puts the file in its place.
    [[nodiscard]] virtual std::optional<QString> finish() = 0;
};

// An encoder for frames of the size, at the rate, into the file; a format with a palette makes
// it from the sample frames. Null, with the reason, when it cannot start.
//
// The encoders are FFmpeg's, in a module loaded the first time a movie is made: FFmpeg and the
// codecs it links are some 140 libraries, which would otherwise be mapped and relocated at every
// start of the program, doubling its memory, for a movie it may never make.
[[nodiscard]] std::unique_ptr<MovieEncoder>
openMovieEncoder(const QString& path, const MovieFormat& format, QSize size, int rate,
                 const std::vector<QImage>& paletteSamples, QString& failure);

} // namespace dorvanel
