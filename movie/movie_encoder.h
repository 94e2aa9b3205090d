#pragma once

#include "movie_format.h"

#include <QImage>
#include <QSaveFile>
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;

namespace dorvanel {

class PaletteMapping;

// Frames in, a movie file out, through FFmpeg's libraries. The file appears whole once finish()
// succeeds, and not at all otherwise: until then it is written to a temporary beside it.
//
// A miss is returned as a value: the reason, in words for the user.
class MovieEncoder {
public:
    // An encoder for frames of the size, at the rate. A format with a palette makes it from the
    // sample frames.
    [[nodiscard]] static std::unique_ptr<MovieEncoder>
    open(const QString& path, const MovieFormat& format, QSize size, int rate,
         const std::vector<QImage>& paletteSamples, QString& failure);
    ~MovieEncoder();
    MovieEncoder(const MovieEncoder&) = delete;
    MovieEncoder& operator=(const MovieEncoder&) = delete;

    // The next frame, of the size given at the start.
    [[nodiscard]] std::optional<QString> add(const QImage& frame);
    // Encodes what the encoder still holds and puts the file in its place.
    [[nodiscard]] std::optional<QString> finish();

private:
    MovieEncoder(const QString& path, const MovieFormat& format, QSize size, int rate);
    [[nodiscard]] std::optional<QString> start(const std::vector<QImage>& paletteSamples);
    [[nodiscard]] std::optional<QString> openEncoder();
    [[nodiscard]] std::optional<QString> openOutput();
    [[nodiscard]] std::optional<QString> encode(AVFrame* frame);
    [[nodiscard]] AVFrame* converted(const QImage& frame);

    static int writeOut(void* self, unsigned char* bytes, int size);
    static std::int64_t seekOut(void* self, std::int64_t offset, int whence);

    const MovieFormat& format_;
    QSize size_;  // of the frames given
    QSize coded_; // of the frames encoded
    int rate_;
    QSaveFile file_;
    long long framesAdded_ = 0;
    AVFormatContext* output_ = nullptr;
    AVCodecContext* encoder_ = nullptr;
    AVStream* stream_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* scaler_ = nullptr;
    std::unique_ptr<PaletteMapping> palette_;
};

} // namespace dorvanel
