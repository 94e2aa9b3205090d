#include "movie_format.h"

#include "file_formats.h"

namespace dorvanel {

namespace {

// H.264 at a quality that hides the coding on fine coloured outlines; VP9 in its realtime mode,
// some five times faster than its default at the same quality setting; WebP lossless at a low
// effort: a run changes little of the picture from one frame to the next, and the encoder codes
// only what changed, so it is exact, faster than lossy WebP and half its size; GIF with FFmpeg's
// palette filters, which dither the photograph.
constexpr MovieFormat kFormats[] = {
    {"mp4", "MP4", QT_TRANSLATE_NOOP("MovieFormat", "MP4 movie, H.264"), "mp4", "libx264",
     "yuv420p", "preset=fast:crf=16", true, false, false},
    {"webm", "WebM", QT_TRANSLATE_NOOP("MovieFormat", "WebM movie, VP9"), "webm", "libvpx-vp9",
     "yuv420p", "deadline=realtime:cpu-used=8:row-mt=1:crf=20:b=0", false, false, false},
    {"webp", "WebP", QT_TRANSLATE_NOOP("MovieFormat", "Animated WebP image"), "webp",
     "libwebp_anim", "bgra", "lossless=1:compression_level=1:quality=25", false, false, false},
    {"gif", "GIF", QT_TRANSLATE_NOOP("MovieFormat", "Animated GIF image"), "gif", "gif", "pal8", "",
     false, true, true},
};

} // namespace

const MovieFormat* movieFormatFor(const QString& path) {
    return formatFor(movieFormats(), path);
}

std::span<const MovieFormat> movieFormats() {
    return kFormats;
}

QString movieNameFilters() {
    return nameFiltersOf(movieFormats(), "MovieFormat");
}

int movieRate(const MovieFormat& format, int chosen) {
    if (!format.centiseconds)
        return chosen;
    constexpr int kCentiseconds = 100;
    int rate = chosen;
    while (rate > 1 && kCentiseconds % rate != 0)
        --rate;
    return rate;
}

} // namespace dorvanel
