/*
 * Builds two FFmpeg filter graphs in turn. palette runs the samples through buffer, palettegen and
 * buffersink to get one palette frame. build then sets up a lasting graph of two buffers into
 * paletteuse, with that palette fed once to its second input. make runs both and gives null with
 * the reason if either fails. map then pushes each frame through the lasting graph, one in and one
 * out; frames_ and mapped_ point into graph_ and live as long as it.
 */
#include "palette_mapping.h"

#include "ffmpeg_support.h"

#include <QCoreApplication>
#include <string>

namespace dorvanel {

namespace {

// A frame source for a graph: frames of the size, in Qt's RGB32, at the rate.
std::string sourceArguments(QSize size, int rate) {
    // For 640x480 at 30 this gives video_size=640x480, the pixel format as FFmpeg's number and
    // time_base=1/30, so a pts counts frames.
    return "video_size=" + std::to_string(size.width()) + "x" + std::to_string(size.height()) +
           ":pix_fmt=" + std::to_string(AV_PIX_FMT_RGB32) + ":time_base=1/" + std::to_string(rate) +
           ":pixel_aspect=1/1";
}

AVFilterContext* addFilter(AVFilterGraph* graph, const char* filter, const char* name,
                           const std::string& arguments) {
    AVFilterContext* added = nullptr;
    const int status = avfilter_graph_create_filter(&added, avfilter_get_by_name(filter), name,
                                                    arguments.c_str(), nullptr, graph);
    return status < 0 ? nullptr : added;
}

QString noMemory() {
    return ffmpegError(AVERROR(ENOMEM));
}

QString filtersMissing() {
    return QCoreApplication::translate("MovieEncoder", "FFmpeg's palette filters are missing");
}

} // namespace

std::unique_ptr<PaletteMapping>
PaletteMapping::make(QSize size, int rate, const std::vector<QImage>& samples, QString& failure) {
    // Plain new, since the constructor is private and make_unique cannot reach it.
    std::unique_ptr<PaletteMapping> mapping(new PaletteMapping(size, rate));
    const FramePointer palette = mapping->palette(samples, failure);
    // build runs only once a palette came back, so failure holds the first reason.
    const bool built = palette && mapping->build(*palette, failure);
    return built ? std::move(mapping) : nullptr;
}

PaletteMapping::~PaletteMapping() = default;

// Every colour of the samples counts, not only those that change from one to the next: the
// photograph fills most of every frame.
FramePointer PaletteMapping::palette(const std::vector<QImage>& samples, QString& failure) {
    const FilterGraphPointer graph(avfilter_graph_alloc());
    FramePointer palette(av_frame_alloc());
    if (!graph || !palette) {
        failure = noMemory();
        return nullptr;
    }
    AVFilterContext* source =
        addFilter(graph.get(), "buffer", "samples", sourceArguments(size_, 1));
    AVFilterContext* generate =
        addFilter(graph.get(), "palettegen", "palettegen", "stats_mode=full");
    AVFilterContext* sink = addFilter(graph.get(), "buffersink", "palette", "");
    if (!source || !generate || !sink || avfilter_link(source, 0, generate, 0) < 0 ||
        avfilter_link(generate, 0, sink, 0) < 0 ||
        avfilter_graph_config(graph.get(), nullptr) < 0) {
        // Any failure to create, link or configure a filter is reported as missing filters,
        // whichever step it was.
        failure = filtersMissing();
        return nullptr;
    }
    long long pts = 0;
    for (const QImage& sample : samples) {
        const FramePointer frame = ffmpegFrameOf(sample);
        if (!frame) {
            failure = noMemory();
            return nullptr;
        }
        frame->pts = pts++;
        if (const int status = av_buffersrc_add_frame(source, frame.get()); status < 0) {
            failure = ffmpegError(status);
            return nullptr;
        }
    }
    // palettegen gives its palette only once its input ends, so the null frame closing the source
    // must come before the sink is read.
    int status = av_buffersrc_add_frame(source, nullptr); // the end of the samples
    if (status >= 0)
        status = av_buffersink_get_frame(sink, palette.get());
    if (status < 0) {
        failure = ffmpegError(status);
        return nullptr;
    }
    return palette;
}

bool PaletteMapping::build(AVFrame& palette, QString& failure) {
    graph_.reset(avfilter_graph_alloc());
    if (!graph_) {
        failure = noMemory();
        return false;
    }
    frames_ = addFilter(graph_.get(), "buffer", "frames", sourceArguments(size_, rate_));
    AVFilterContext* colours =
        addFilter(graph_.get(), "buffer", "colours", sourceArguments(QSize(16, 16), rate_));
    // Only the rectangle that changed is mapped anew: most of a frame is the one before.
    AVFilterContext* use =
        addFilter(graph_.get(), "paletteuse", "paletteuse", "diff_mode=rectangle");
    mapped_ = addFilter(graph_.get(), "buffersink", "mapped", "");
    if (!frames_ || !colours || !use || !mapped_ || avfilter_link(frames_, 0, use, 0) < 0 ||
        avfilter_link(colours, 0, use, 1) < 0 || avfilter_link(use, 0, mapped_, 0) < 0 ||
        avfilter_graph_config(graph_.get(), nullptr) < 0) {
        failure = filtersMissing();
        return false;
    }
    palette.pts = 0;
    // KEEP_REF leaves the caller's reference in palette, which its FramePointer in make still
    // frees.
    int status = av_buffersrc_add_frame_flags(colours, &palette, AV_BUFFERSRC_FLAG_KEEP_REF);
    if (status >= 0)
        status = av_buffersrc_add_frame(colours, nullptr); // the one palette for every frame
    if (status < 0)
        failure = ffmpegError(status);
    return status >= 0;
}

bool PaletteMapping::map(const QImage& frame, long long pts, AVFrame* mapped, QString& failure) {
    const FramePointer input = ffmpegFrameOf(frame);
    if (!input) {
        failure = noMemory();
        return false;
    }
    input->pts = pts;
    int status = av_buffersrc_add_frame(frames_, input.get());
    if (status >= 0) {
        // The previous mapped frame's data is released before the sink fills the frame again.
        av_frame_unref(mapped);
        status = av_buffersink_get_frame(mapped_, mapped);
    }
    if (status < 0)
        failure = ffmpegError(status);
    return status >= 0;
}

} // namespace dorvanel
