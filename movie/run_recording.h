#pragma once

#include "click_runs.h"
#include "recorded_run.h"
#include "run_recorder.h"

#include <memory>
#include <optional>

namespace dorvanel {

class FormWindow;

// Every run of a window recorded as it draws, and the last one that completed kept: what the
// movie and the playback show. It watches the window's runs first, so that whoever watches after
// it hears of a run's end with that run already kept.
class RunRecording final : private RunWatcher {
public:
    explicit RunRecording(FormWindow& window);
    ~RunRecording();
    RunRecording(const RunRecording&) = delete;
    RunRecording& operator=(const RunRecording&) = delete;

    // Null until a run has completed. Shared, so that a movie or a playback keeps the run it
    // started with, whatever runs come meanwhile.
    [[nodiscard]] const std::shared_ptr<const RecordedRun>& lastRun() const noexcept {
        return lastRun_;
    }

private:
    [[nodiscard]] Form& beginRun(Form& form) override;
    void endRun(bool completed) override;

    FormWindow& window_;
    std::optional<RunRecorder> recorder_;
    std::shared_ptr<const RecordedRun> lastRun_;
};

} // namespace dorvanel
