#pragma once

#include "click_runs.h"
#include "form_settings.h"
#include "movie_writer.h"
#include "recorded_run.h"
#include "run_recorder.h"

#include <QAction>
#include <QElapsedTimer>
#include <QObject>
#include <QProgressDialog>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace dorvanel {

class FormWindow;

// "Save Run As Movie…" (Ctrl+Shift+S) on a window: every run is recorded as it draws, the last
// one that completed is kept, and the action makes a movie of it on a thread of its own, with a
// progress dialog that can cancel it. The window goes on working meanwhile.
class MovieSaving final : public QObject, private RunWatcher {
public:
    using AskForMovie =
        std::function<std::optional<MovieRequest>(QWidget& window, const MovieRequest& suggested)>;

    MovieSaving(FormWindow& window, const FormSettings& settings);
    // Stops a movie under way, which then leaves no file.
    ~MovieSaving() override;

    // The movie dialog unless told otherwise.
    void setAskForMovie(AskForMovie ask) { ask_ = std::move(ask); }

    void saveRunAsMovie();

    [[nodiscard]] QAction& action() noexcept { return action_; }
    [[nodiscard]] const RecordedRun* lastRun() const noexcept { return lastRun_.get(); }
    [[nodiscard]] bool isWriting() const noexcept { return worker_.joinable(); }
    // The progress dialog while a movie is written, else null.
    [[nodiscard]] QProgressDialog* progress() noexcept { return progress_.get(); }

private:
    [[nodiscard]] Form& beginRun(Form& form) override;
    void endRun(bool completed) override;

    void write(const MovieRequest& request);
    [[nodiscard]] bool report(double done);
    void showProgress(double done);
    void finish(const MovieRequest& request, const MovieOutcome& outcome);

    FormWindow& window_;
    const FormSettings& settings_;
    AskForMovie ask_;
    QAction action_;
    std::optional<RunRecorder> recorder_;
    std::shared_ptr<const RecordedRun> lastRun_;

    std::thread worker_;
    std::atomic<bool> cancelled_ = false;
    std::unique_ptr<QProgressDialog> progress_;
    QString writingLabel_;
    QElapsedTimer writing_;
    QElapsedTimer sinceReport_; // the worker's
};

// The movie saving for the window, as the program adds it.
[[nodiscard]] std::unique_ptr<QObject> addMovieSaving(FormWindow& window,
                                                      const FormSettings& settings);

} // namespace dorvanel
