#include "playback.h"

#include "form_settings.h"
#include "qt_conversions.h"

#include <algorithm>
#include <utility>

namespace dorvanel {

Playback::Playback(std::shared_ptr<const RecordedRun> run, const FormSettings& settings,
                   std::chrono::milliseconds length, Clock::time_point now)
    : run_(std::move(run)), looks_(settings, *run_, run_->start().area.devicePixelRatio()),
      frames_(*run_, looks_, drawingStyle(settings)), length_(length), mark_(now) {}

int Playback::stepsAt(Clock::time_point now) const {
    return stepsShownAt(elapsedAt(now).count(), Elapsed(length_).count(), run_->steps());
}

bool Playback::isOverAt(Clock::time_point now) const {
    return !paused_ && elapsedAt(now) >= Elapsed(length_);
}

void Playback::togglePause(Clock::time_point now) {
    moveTo(elapsedAt(now), now);
    paused_ = !paused_;
}

// A step is a step of the run, however long the playback: the time moves to where that step
// begins to show.
void Playback::step(int by, Clock::time_point now) {
    const int steps = std::clamp(stepsAt(now) + by, 0, run_->steps());
    paused_ = true;
    moveTo(elapsedShowing(steps), now);
}

void Playback::goToStart(Clock::time_point now) {
    moveTo(Elapsed(0), now);
}

void Playback::goToEnd(Clock::time_point now) {
    moveTo(length_, now);
}

void Playback::paint(QPainter& painter, int steps) {
    frames_.paintAfter(painter, steps);
}

Playback::Elapsed Playback::elapsedAt(Clock::time_point now) const {
    if (paused_)
        return elapsedAtMark_;
    return std::min(Elapsed(length_),
                    elapsedAtMark_ + std::chrono::duration_cast<Elapsed>(now - mark_));
}

// The first whole microsecond that shows the steps: the smallest t with
// round(t × steps / L) ≥ n, or t ≥ (2n − 1) × L / (2 × steps).
Playback::Elapsed Playback::elapsedShowing(int steps) const {
    const long long total = run_->steps();
    if (steps <= 0 || total <= 0)
        return Elapsed(0);
    if (steps >= total)
        return length_;
    const long long numerator = (2LL * steps - 1) * Elapsed(length_).count();
    const long long denominator = 2 * total;
    return Elapsed((numerator + denominator - 1) / denominator);
}

void Playback::moveTo(Elapsed elapsed, Clock::time_point now) {
    elapsedAtMark_ = std::clamp(elapsed, Elapsed(0), Elapsed(length_));
    mark_ = now;
}

} // namespace dorvanel
