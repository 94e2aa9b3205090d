/*
 * Declares the FFmpeg-backed movie encoder, with FFmpeg's types only declared ahead, so code that
 * includes this header needs none of FFmpeg's headers. Instances come only from open, which
 * returns null and a failure text when any step of starting fails, so any encoder a caller holds
 * is ready for add and then finish.
 */
#pragma once

#include "movie_encoder.h"
#include "movie_format.h"
#include "save_file_output.h"

#include <QImage>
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

// The movie encoder through FFmpeg's libraries, in a module of its own (see movie_encoder.h).
class FfmpegEncoder final : public MovieEncoder {
public:
    [[nodiscard]] static std::unique_ptr<FfmpegEncoder>
    open(const QString& path, const MovieFormat& format, QSize size, int rate,
         const std::vector<QImage>& paletteSamples, QString& failure);
    ~FfmpegEncoder() override;
    // Copying is deleted because a copy would free the same FFmpeg objects a second time.
    FfmpegEncoder(const FfmpegEncoder&) = delete;
    FfmpegEncoder& operator=(const FfmpegEncoder&) = delete;

    [[nodiscard]] std::optional<QString> add(const QImage& frame) override;
    [[nodiscard]] std::optional<QString> finish() override;

private:
    FfmpegEncoder(const QString& path, const MovieFormat& format, QSize size, int rate);
    [[nodiscard]] std::optional<QString> start(const std::vector<QImage>& paletteSamples);
    [[nodiscard]] std::optional<QString> openEncoder();
    [[nodiscard]] std::optional<QString> openOutput();
    [[nodiscard]] std::optional<QString> encode(AVFrame* frame);
    [[nodiscard]] AVFrame* converted(const QImage& frame);

    // The file's own reason when it failed, else FFmpeg's for the status.
    [[nodiscard]] QString failureFor(int status) const;

    // The format is held by reference, so the one given to open must outlive the encoder.
    const MovieFormat& format_;
    QSize size_;  // of the frames given
    QSize coded_; // of the frames encoded
    int rate_;
    // Its I/O context becomes the muxer's, and its failure text takes precedence over FFmpeg's
    // status in failureFor.
    SaveFileOutput file_;
    // This is the next frame's pts, counted in frames from the start.
    long long framesAdded_ = 0;
    bool headerWritten_ = false;
    bool trailerWritten_ = false;
    AVFormatContext* output_ = nullptr;
    AVCodecContext* encoder_ = nullptr;
    AVStream* stream_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* scaler_ = nullptr;
    std::unique_ptr<PaletteMapping> palette_;
};

} // namespace dorvanel
