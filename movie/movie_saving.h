#pragma once

#include "click_runs.h"
#include "command_line.h"
#include "form_settings.h"
#include "movie_writer.h"
#include "run_recording.h"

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

// "Save Run As Movie…" (Ctrl+Shift+S) on a window: a movie of the last run the recording kept,
// made on a thread of its own, with a progress dialog that can cancel it. The window goes on
// working meanwhile.
class MovieSaving final : public QObject, private RunWatcher {
public:
    using AskForMovie =
        std::function<std::optional<MovieRequest>(QWidget& window, const MovieRequest& suggested)>;

    // Watches the runs after the recording, which it takes made.
    MovieSaving(FormWindow& window, const FormSettings& settings, const RunRecording& recording);
    // Stops a movie under way, which then leaves no file.
    ~MovieSaving() override;

    // The movie dialog unless told otherwise.
    void setAskForMovie(AskForMovie ask) { ask_ = std::move(ask); }

    void saveRunAsMovie();

    [[nodiscard]] QAction& action() noexcept { return action_; }
    [[nodiscard]] bool isWriting() const noexcept { return worker_.joinable(); }

    // What --help says of it.
    [[nodiscard]] static WindowHelp help();
    // The progress dialog while a movie is written, else null.
    [[nodiscard]] QProgressDialog* progress() noexcept { return progress_.get(); }

private:
    [[nodiscard]] Form& beginRun(Form& form) override;
    void endRun(bool completed) override;

    void write(const MovieRequest& request);
    [[nodiscard]] bool report(double done);
    void showProgress(double done);
    void finish(const MovieRequest& request, const WriteOutcome& outcome);

    FormWindow& window_;
    const FormSettings& settings_;
    AskForMovie ask_;
    QAction action_;
    const RunRecording& recording_;

    std::thread worker_;
    std::atomic<bool> cancelled_ = false;
    std::unique_ptr<QProgressDialog> progress_;
    QString writingLabel_;
    QElapsedTimer writing_;
    QElapsedTimer sinceReport_; // the worker's
};

} // namespace dorvanel
