#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>
#include <chrono>
#include <optional>

class QSocketNotifier;
class QWindow;

namespace dorvanel {

class FormWindow;
class SlowMotion;

// dorvanel as a screensaver: runs one after another, each played slowly over the slow motion's
// length and then held still a moment, the photograph coming back whole every few runs. It has
// no menu, and its fields take no input.
//
// Full screen, it ends on the first key, click or pointer movement of more than a few pixels.
// Drawn into another window, as XScreenSaver runs its hacks, it fills that window, ignores input
// and ends when XScreenSaver ends it, with SIGTERM. Either way it ends with status 0 on SIGTERM.
class Screensaver final : public QObject {
public:
    static constexpr int kRunsBeforeAfresh = 5;
    static constexpr std::chrono::milliseconds kStill{3000};
    static constexpr int kPointerSlack = 8; // pixels the pointer may move without ending it

    // Shows the window full screen.
    Screensaver(FormWindow& window, SlowMotion& slowMotion);
    // Shows the window inside the host window, filling it; with no host, over the whole screen
    // and beside the window manager, as a hack draws on the root window.
    Screensaver(FormWindow& window, SlowMotion& slowMotion, QWindow* host);
    ~Screensaver() override;

    [[nodiscard]] int runsStarted() const noexcept { return runs_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Screensaver(FormWindow& window, SlowMotion& slowMotion, bool endsOnInput);
    void watchWindow(const QEvent& event);
    void nextRun();
    [[nodiscard]] static bool isInput(const QEvent& event);
    // Whether the input is the user's sign to end: a key, a click, a turn of the wheel, or the
    // pointer moved beyond the slack.
    [[nodiscard]] bool endsIt(const QEvent& event);
    void endOnTerminate();
    void end();

    FormWindow& window_;
    SlowMotion& slowMotion_;
    bool endsOnInput_;
    int runs_ = 0;
    bool started_ = false;
    bool runPosted_ = false;
    QTimer still_;
    std::optional<QPoint> pointerAt_;
    QSocketNotifier* terminated_ = nullptr;
};

} // namespace dorvanel
