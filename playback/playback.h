#pragma once

#include "field_looks.h"
#include "recorded_run.h"
#include "run_frames.h"

#include <QPainter>
#include <chrono>
#include <memory>

namespace dorvanel {

struct FormSettings;

// A recorded run shown again over a length of time: at time t of length L, the window as the run
// found it with the run's first round(t / L × steps) steps drawn over it, the fields as they read
// then; the same rule as a movie's frames. It can pause, step, and go to its start or its end.
// It keeps the run it shows, whatever runs come meanwhile.
class Playback {
public:
    using Clock = std::chrono::steady_clock;

    // Starts playing now, from the run's start.
    Playback(std::shared_ptr<const RecordedRun> run, const FormSettings& settings,
             std::chrono::milliseconds length, Clock::time_point now);

    [[nodiscard]] const RecordedRun& run() const noexcept { return *run_; }
    [[nodiscard]] std::chrono::milliseconds length() const noexcept { return length_; }

    // The steps shown at the time given: moving while it plays, still while it is paused.
    [[nodiscard]] int stepsAt(Clock::time_point now) const;
    // Whether it has played to its end by then; a paused playback never has.
    [[nodiscard]] bool isOverAt(Clock::time_point now) const;
    [[nodiscard]] bool isPaused() const noexcept { return paused_; }

    void togglePause(Clock::time_point now);
    // One step back or forward while paused; a playing one pauses first.
    void step(int by, Clock::time_point now);
    void goToStart(Clock::time_point now);
    void goToEnd(Clock::time_point now);

    // The window with the steps drawn, its top-left corner at the painter's origin.
    void paint(QPainter& painter, int steps);

private:
    // Fine enough that every step of the longest run has a moment of its own.
    using Elapsed = std::chrono::microseconds;

    [[nodiscard]] Elapsed elapsedAt(Clock::time_point now) const;
    // Where the playback's time stands when it shows the steps.
    [[nodiscard]] Elapsed elapsedShowing(int steps) const;
    void moveTo(Elapsed elapsed, Clock::time_point now);

    std::shared_ptr<const RecordedRun> run_;
    FieldLooks looks_;
    RunFrames frames_;
    std::chrono::milliseconds length_;
    Elapsed elapsedAtMark_{0};
    Clock::time_point mark_; // when the time last stood at elapsedAtMark_
    bool paused_ = false;
};

} // namespace dorvanel
