/*
 * Checks the request, derives the rate and frame count, opens an encoder for the path's format and
 * feeds it one drawn frame at a time from RunFrames, reporting each frame's share of the work. A
 * palette format first draws three sample frames for the encoder's palette. Every failure returns
 * as Failed with its reason, and a false from progress stops the writing with Cancelled.
 */
#include "movie_writer.h"

#include "file_formats.h"
#include "movie_encoder.h"
#include "movie_format.h"
#include "run_frames.h"

#include <QCoreApplication>
#include <memory>
#include <vector>

namespace dorvanel {

namespace {

WriteOutcome failed(QString why) {
    return {WriteOutcome::Status::Failed, std::move(why)};
}

// A few frames spread over the movie, for a palette that holds the colours of all of them.
std::vector<QImage> paletteSamples(const RecordedRun& run, const FieldLooks& fields,
                                   const DrawingSurface::Style& style, int frames) {
    RunFrames frameMaker(run, fields, style);
    std::vector<QImage> samples;
    // The first, middle and last frames; with a single frame all three are frame 0.
    for (const int frame : {0, frames / 2, frames - 1})
        samples.push_back(frameMaker.after(stepsShownAt(frame, frames - 1, run.steps())));
    return samples;
}

} // namespace

WriteOutcome writeMovie(const RecordedRun& run, const FieldLooks& fields,
                        const DrawingSurface::Style& style, const MovieRequest& request,
                        const WriteProgress& progress) {
    const MovieFormat* format = movieFormatFor(request.path);
    if (!format)
        return failed(QCoreApplication::translate("MovieWriter", "a movie's name ends in %1")
                          .arg(extensionsOf(movieFormats())));
    if (request.seconds < MovieRequest::kShortest || request.seconds > MovieRequest::kLongest)
        return failed(
            QCoreApplication::translate("MovieWriter", "a movie lasts from %1 to %2 seconds")
                .arg(MovieRequest::kShortest)
                .arg(MovieRequest::kLongest));
    if (request.framesPerSecond < 1)
        return failed(
            QCoreApplication::translate("MovieWriter", "a movie has at least one frame a second"));
    const int rate = movieRate(*format, request.framesPerSecond);
    // A GIF at 60 frames a second for 10 s: movieRate gives 50, the fastest at or below 60 that
    // divides 100, so 500 frames.
    const int frames = request.seconds * rate;
    const std::vector<QImage> samples =
        format->palette ? paletteSamples(run, fields, style, frames) : std::vector<QImage>();

    QString failure;
    const auto encoder =
        openMovieEncoder(request.path, *format, run.start().area.size(), rate, samples, failure);
    if (!encoder)
        return failed(failure);
    RunFrames frameMaker(run, fields, style);
    // The last share is the encoder's flush.
    const double shares = frames + 1.0;
    for (int frame = 0; frame < frames; ++frame) {
        if (const auto missed =
                encoder->add(frameMaker.after(stepsShownAt(frame, frames - 1, run.steps()))))
            return failed(*missed);
        // With 10 frames the shares are elevenths, so the last frame reports 10/11 and the flush
        // takes the rest.
        if (!progress((frame + 1) / shares))
            return {WriteOutcome::Status::Cancelled, {}};
    }
    if (const auto missed = encoder->finish())
        return failed(*missed);
    progress(1.0);
    return {WriteOutcome::Status::Written, {}};
}

} // namespace dorvanel
