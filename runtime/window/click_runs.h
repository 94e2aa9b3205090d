#pragma once

#include "form.h"

#include <functional>
#include <vector>

class QWidget;

namespace dorvanel {

using ClickHandler = std::function<void(Form&)>;

// Sees each run: chooses the form the handler draws on (one that watches the calls and passes
// them on), and hears whether the run came to its end.
class RunWatcher {
public:
    [[nodiscard]] virtual Form& beginRun(Form& form) = 0;
    virtual void endRun(bool completed) = 0;

protected:
    ~RunWatcher() = default;
};

// The click handler's runs on a form: one per click, each to its end inside the click's event, so
// that nothing else is processed meanwhile and what comes in waits in the queue. A click that
// reaches the window during a run anyway (a platform plugin delivering input while it waits for
// the display) runs after it, as if it had waited.
//
// A runtime error ends the program: it is reported over the window, and no run starts after it.
class ClickRuns {
public:
    using AfterRun = std::function<void()>;

    ClickRuns(Form& form, ClickHandler handler, QWidget& window, AfterRun afterEachRun);

    // Runs the handler now, or after the run under way.
    void click();

    [[nodiscard]] bool isRunning() const noexcept { return running_; }

    // Watchers see each run in the order they began to watch: each draws on the form the one
    // before it chose, and hears of the run's end after it. A watcher stops watching before it
    // goes.
    void watch(RunWatcher& watcher) { watchers_.push_back(&watcher); }
    void unwatch(RunWatcher& watcher) { std::erase(watchers_, &watcher); }

private:
    void runOnce();

    Form& form_;
    ClickHandler handler_;
    QWidget& window_;
    AfterRun afterEachRun_;
    std::vector<RunWatcher*> watchers_;
    bool running_ = false;
    bool ended_ = false;
    int clicksDuringRun_ = 0;
};

} // namespace dorvanel
