/*
 * Each run's beginning creates a recorder from the window's current state. Only completed runs
 * replace lastRun_, and the recorder is dropped either way.
 */
#include "run_recording.h"

#include "form_window.h"

namespace dorvanel {

RunRecording::RunRecording(FormWindow& window) : window_(window) {
    window_.runs().watch(*this);
}

RunRecording::~RunRecording() {
    window_.runs().unwatch(*this);
}

Form& RunRecording::beginRun(Form& form) {
    recorder_.emplace(form, runStartOf(window_));
    return *recorder_;
}

void RunRecording::endRun(bool completed) {
    if (completed)
        lastRun_ = recorder_->take();
    recorder_.reset();
}

} // namespace dorvanel
