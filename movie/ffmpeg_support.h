#pragma once

// What the movie's FFmpeg code shares: its headers, which are C, and its errors in words.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <QImage>
#include <QString>
#include <memory>

namespace dorvanel {

// FFmpeg's words for its error code.
[[nodiscard]] inline QString ffmpegError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromLocal8Bit(text);
}

// Owners of FFmpeg's objects, which free them with FFmpeg's own functions.
struct FrameFree {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
using FramePointer = std::unique_ptr<AVFrame, FrameFree>;
struct FilterGraphFree {
    void operator()(AVFilterGraph* graph) const { avfilter_graph_free(&graph); }
};
using FilterGraphPointer = std::unique_ptr<AVFilterGraph, FilterGraphFree>;

// A frame of FFmpeg's with a copy of the image's pixels, 32-bit BGRA in memory as Qt's RGB32;
// null if there is no memory for it.
[[nodiscard]] inline FramePointer ffmpegFrameOf(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    FramePointer frame(av_frame_alloc());
    if (!frame)
        return nullptr;
    frame->format = AV_PIX_FMT_RGB32;
    frame->width = pixels.width();
    frame->height = pixels.height();
    if (av_frame_get_buffer(frame.get(), 0) < 0)
        return nullptr;
    av_image_copy_plane(frame->data[0], frame->linesize[0], pixels.constBits(),
                        static_cast<int>(pixels.bytesPerLine()), pixels.width() * 4,
                        pixels.height());
    return frame;
}

} // namespace dorvanel
