/*
 * Runs the click handler once per click and counts clicks that come during a run as runs to
 * follow. Before each run the watchers' forms are chained, and afterwards they hear how the run
 * ended. An exception ends the program and stops every later run.
 */
#include "click_runs.h"

#include "runtime_error_exit.h"

#include <utility>

namespace dorvanel {

ClickRuns::ClickRuns(Form& form, ClickHandler handler, QWidget& window, AfterRun afterEachRun)
    : form_(form), handler_(std::move(handler)), window_(window),
      afterEachRun_(std::move(afterEachRun)) {}

void ClickRuns::click() {
    if (running_) {
        ++clicksDuringRun_;
        return;
    }
    // Each pass is one run, and clicks that came during it are added to the count: two clicks
    // during a run give two more runs. After an error, ended_ stops the loop.
    for (int runs = 1; runs > 0 && !ended_; --runs) {
        running_ = true;
        runOnce();
        running_ = false;
        if (afterEachRun_)
            afterEachRun_();
        runs += std::exchange(clicksDuringRun_, 0);
    }
}

void ClickRuns::runOnce() {
    if (!handler_)
        return;
    // A copy: a watcher may stop watching as it hears of the run.
    const std::vector<RunWatcher*> watchers = watchers_;
    const auto endRun = [&watchers](bool completed) {
        for (RunWatcher* watcher : watchers)
            watcher->endRun(completed);
    };
    try {
        Form* form = &form_;
        for (RunWatcher* watcher : watchers)
            form = &watcher->beginRun(*form);
        handler_(*form);
        endRun(true);
    } catch (const std::exception& error) {
        ended_ = true;
        endRun(false);
        endWithRuntimeError(window_, error);
    }
}

} // namespace dorvanel
