#pragma once

#include <QString>
#include <span>

namespace dorvanel {

// A kind of movie file, told by its name's extension, with the settings of FFmpeg's encoder for
// it: what a user would choose to share a run, in the time a progress bar is worth waiting for.
// Its names and its description are as file_formats.h has them, the description translated in
// the "MovieFormat" context.
struct MovieFormat {
    const char* extension; // without the dot
    const char* name;
    const char* description;
    const char* muxer;       // FFmpeg's name for the container
    const char* encoder;     // FFmpeg's name for the encoder
    const char* pixelFormat; // what the encoder is given, in FFmpeg's name
    const char* options;     // the encoder's options, FFmpeg's key=value:key=value
    bool evenSize;           // 4:2:0 in H.264 takes whole pairs of rows and columns only
    bool palette;            // frames go through a palette made for the movie first
    bool centiseconds;       // frames last whole hundredths of a second
};

// The format the path's extension names, or null.
[[nodiscard]] const MovieFormat* movieFormatFor(const QString& path);

// Every format, in the order the dialog offers them; the first is the default.
[[nodiscard]] std::span<const MovieFormat> movieFormats();
// A file dialog's filters, one for each format, from the table.
[[nodiscard]] QString movieNameFilters();

// The frame rate a format plays: the chosen one, or for a format whose frames last whole
// hundredths of a second, the fastest at or below it that does.
[[nodiscard]] int movieRate(const MovieFormat& format, int chosen);

} // namespace dorvanel
