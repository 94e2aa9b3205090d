#pragma once

#include "ffmpeg_support.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

namespace dorvanel {

// Frames put into a palette of 256 colours made for the movie, by FFmpeg's palettegen and
// paletteuse filters: the palette from sample frames spread over the movie, and each frame mapped
// to it where it differs from the one before.
class PaletteMapping {
public:
    [[nodiscard]] static std::unique_ptr<PaletteMapping>
    make(QSize size, int rate, const std::vector<QImage>& samples, QString& failure);
    ~PaletteMapping();
    PaletteMapping(const PaletteMapping&) = delete;
    PaletteMapping& operator=(const PaletteMapping&) = delete;

    // The frame in the palette's colours, into `mapped`; false on failure, with the reason.
    [[nodiscard]] bool map(const QImage& frame, long long pts, AVFrame* mapped, QString& failure);

private:
    PaletteMapping(QSize size, int rate) : size_(size), rate_(rate) {}
    [[nodiscard]] FramePointer palette(const std::vector<QImage>& samples, QString& failure);
    [[nodiscard]] bool build(AVFrame& palette, QString& failure);

    QSize size_;
    int rate_;
    FilterGraphPointer graph_;
    AVFilterContext* frames_ = nullptr;
    AVFilterContext* mapped_ = nullptr;
};

} // namespace dorvanel
