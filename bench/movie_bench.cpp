// A movie of a recorded run written as the window's menu writes it (10 s at 60 frames a second,
// MP4, at the stored size), against its floor measured in the same rounds: the encoder given the
// same frames, already in memory, with the same settings. Also the memory a recorded run holds
// against one picture of the window, and the longest the writer goes without reporting progress.
#include "click.h"
#include "field_looks.h"
#include "form_window.h"
#include "median.h"
#include "movie_encoder.h"
#include "movie_format.h"
#include "movie_writer.h"
#include "offscreen_measurement.h"
#include "qt_conversions.h"
#include "run_frames.h"
#include "run_recording.h"
#include "window_settings.h"

#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <vector>

namespace dorvanel {
namespace {

// Rounds of the movie and its floor in turns; the most the movie may take against the floor,
// the recording against one picture, and the writer between two reports of its progress.
constexpr int kRounds = 5;
constexpr double kMovieTarget = 1.15;
constexpr double kMemoryTarget = 1.5;
constexpr double kReportGapTarget = 0.5; // seconds
constexpr int kSeconds = 10;
constexpr int kRate = 60;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The movie as the menu makes it; the longest spell without a report goes to `longestGap`.
double writeTheMovie(const RecordedRun& run, const FieldLooks& looks, const QString& path,
                     double& longestGap) {
    const auto start = Clock::now();
    auto lastReport = start;
    const WriteOutcome outcome =
        writeMovie(run, looks, drawingStyle(kDorvanelWindow), {path, kSeconds, kRate}, [&](double) {
            longestGap = std::max(longestGap, secondsSince(lastReport));
            lastReport = Clock::now();
            return true;
        });
    if (outcome.status != WriteOutcome::Status::Written)
        std::fprintf(stderr, "movie_bench: %s\n", qUtf8Printable(outcome.failure));
    return secondsSince(start);
}

// The floor: the same frames, made beforehand, through the same encoder.
double encodeFrames(const std::vector<QImage>& frames, const QString& path) {
    const auto start = Clock::now();
    QString failure;
    const auto encoder =
        openMovieEncoder(path, *movieFormatFor(path), frames.front().size(), kRate, {}, failure);
    for (const QImage& frame : frames)
        (void)encoder->add(frame);
    (void)encoder->finish();
    return secondsSince(start);
}

void BM_MovieOfARun(benchmark::State& state) {
    FormWindow window(kDorvanelWindow, Click);
    const RunRecording recording(window);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window never showed");
        return;
    }
    window.runs().click();
    const RecordedRun& run = *recording.lastRun();
    const FieldLooks looks(kDorvanelWindow, run, 1.0);
    std::vector<QImage> frames;
    RunFrames frameMaker(run, looks, drawingStyle(kDorvanelWindow));
    const int count = kSeconds * kRate;
    for (int frame = 0; frame < count; ++frame)
        frames.push_back(frameMaker.after(stepsShownAt(frame, count - 1, run.steps())));

    const QTemporaryDir folder;
    const QString path = folder.filePath("run.mp4");
    for (auto _ : state) {
        std::vector<double> movies, ratios;
        double longestGap = 0;
        for (int round = 0; round < kRounds; ++round) {
            const double floor = encodeFrames(frames, path);
            movies.push_back(writeTheMovie(run, looks, path, longestGap));
            ratios.push_back(movies.back() / floor);
        }
        state.SetIterationTime(median(movies));
        state.counters["movie_over_floor"] = median(ratios);
        state.counters["longest_report_gap_s"] = longestGap;
        state.counters["recording_over_picture"] =
            static_cast<double>(run.memoryBytes()) /
            static_cast<double>(window.actions().picture().sizeInBytes());
    }
}

} // namespace
} // namespace dorvanel

int main(int argc, char** argv) {
    using namespace dorvanel;
    const char* const name = "BM_MovieOfARun";
    return measureOffscreen(argc, argv, "usage: movie_bench [benchmark flags]\n", name,
                            BM_MovieOfARun,
                            {
                                {"a 10 s movie at 60 frames a second / encoding its frames, median "
                                 "of the rounds' ratios",
                                 counterOf(name, "movie_over_floor"), kMovieTarget},
                                {"memory of a recorded run / one picture of the window",
                                 counterOf(name, "recording_over_picture"), kMemoryTarget},
                                {"longest time without a progress report, seconds",
                                 counterOf(name, "longest_report_gap_s"), kReportGapTarget},
                            });
}
