#include "palette_mapping.h"

#include "ffmpeg_support.h"

#include <QCoreApplication>
#include <string>

namespace dorvanel {

namespace {

// A frame source for a graph: frames of the size, in Qt's RGB32, at the rate.
std::string sourceArguments(QSize size, int rate) {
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

struct Graph {
    AVFilterGraph* graph = avfilter_graph_alloc();
    ~Graph() { avfilter_graph_free(&graph); }
};

} // namespace

std::unique_ptr<PaletteMapping>
PaletteMapping::make(QSize size, int rate, const std::vector<QImage>& samples, QString& failure) {
    std::unique_ptr<PaletteMapping> mapping(new PaletteMapping(size, rate));
    AVFrame* palette = mapping->palette(samples, failure);
    const bool built = palette && mapping->build(palette, failure);
    av_frame_free(&palette);
    return built ? std::move(mapping) : nullptr;
}

PaletteMapping::~PaletteMapping() {
    avfilter_graph_free(&graph_);
}

// Every colour of the samples counts, not only those that change from one to the next: the
// photograph fills most of every frame.
AVFrame* PaletteMapping::palette(const std::vector<QImage>& samples, QString& failure) {
    Graph made;
    AVFilterContext* source = addFilter(made.graph, "buffer", "samples", sourceArguments(size_, 1));
    AVFilterContext* generate =
        addFilter(made.graph, "palettegen", "palettegen", "stats_mode=full");
    AVFilterContext* sink = addFilter(made.graph, "buffersink", "palette", "");
    if (!source || !generate || !sink || avfilter_link(source, 0, generate, 0) < 0 ||
        avfilter_link(generate, 0, sink, 0) < 0 || avfilter_graph_config(made.graph, nullptr) < 0) {
        failure =
            QCoreApplication::translate("MovieEncoder", "FFmpeg's palette filters are missing");
        return nullptr;
    }
    long long pts = 0;
    for (const QImage& sample : samples) {
        AVFrame* frame = ffmpegFrameOf(sample);
        if (!frame) {
            failure = ffmpegError(AVERROR(ENOMEM));
            return nullptr;
        }
        frame->pts = pts++;
        const int status = av_buffersrc_add_frame(source, frame);
        av_frame_free(&frame);
        if (status < 0) {
            failure = ffmpegError(status);
            return nullptr;
        }
    }
    AVFrame* palette = av_frame_alloc();
    int status = av_buffersrc_add_frame(source, nullptr); // the end of the samples
    if (status >= 0)
        status = av_buffersink_get_frame(sink, palette);
    if (status < 0) {
        failure = ffmpegError(status);
        av_frame_free(&palette);
    }
    return palette;
}

bool PaletteMapping::build(AVFrame* palette, QString& failure) {
    graph_ = avfilter_graph_alloc();
    frames_ = addFilter(graph_, "buffer", "frames", sourceArguments(size_, rate_));
    AVFilterContext* colours =
        addFilter(graph_, "buffer", "colours", sourceArguments(QSize(16, 16), rate_));
    // Only the rectangle that changed is mapped anew: most of a frame is the one before.
    AVFilterContext* use = addFilter(graph_, "paletteuse", "paletteuse", "diff_mode=rectangle");
    mapped_ = addFilter(graph_, "buffersink", "mapped", "");
    if (!frames_ || !colours || !use || !mapped_ || avfilter_link(frames_, 0, use, 0) < 0 ||
        avfilter_link(colours, 0, use, 1) < 0 || avfilter_link(use, 0, mapped_, 0) < 0 ||
        avfilter_graph_config(graph_, nullptr) < 0) {
        failure =
            QCoreApplication::translate("MovieEncoder", "FFmpeg's palette filters are missing");
        return false;
    }
    palette->pts = 0;
    int status = av_buffersrc_add_frame_flags(colours, palette, AV_BUFFERSRC_FLAG_KEEP_REF);
    if (status >= 0)
        status = av_buffersrc_add_frame(colours, nullptr); // the one palette for every frame
    if (status < 0)
        failure = ffmpegError(status);
    return status >= 0;
}

bool PaletteMapping::map(const QImage& frame, long long pts, AVFrame* mapped, QString& failure) {
    AVFrame* input = ffmpegFrameOf(frame);
    if (!input) {
        failure = ffmpegError(AVERROR(ENOMEM));
        return false;
    }
    input->pts = pts;
    int status = av_buffersrc_add_frame(frames_, input);
    av_frame_free(&input);
    if (status >= 0) {
        av_frame_unref(mapped);
        status = av_buffersink_get_frame(mapped_, mapped);
    }
    if (status < 0)
        failure = ffmpegError(status);
    return status >= 0;
}

} // namespace dorvanel
