#pragma once

// What every test that makes a movie expects of it, read back as a player would (movie_reader.h).
#include "movie_reader.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <gtest/gtest.h>

namespace dorvanel {

// The least the last frame may differ from the window's picture by the coding's loss, in dB: what
// H.264 at the movie's settings keeps, and the lossless formats pass by far.
inline constexpr double kLeastLastFramePsnr = 40;

// The movie reads to its end, with `frames` frames of `size`, the last one the window's picture.
inline void expectMovie(const QString& path, const QImage& lastFrame, int frames, QSize size,
                        double leastPsnr = kLeastLastFramePsnr) {
    const ReadMovie read = readMovie(path, lastFrame);
    ASSERT_TRUE(read.failure.isEmpty()) << read.failure.toStdString();
    EXPECT_EQ(read.frames, frames);
    EXPECT_EQ(read.size, size);
    EXPECT_GE(read.lastFramePsnr, leastPsnr);
}

} // namespace dorvanel
