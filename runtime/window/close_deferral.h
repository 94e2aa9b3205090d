#pragma once

#include <QObject>

class QWidget;
class QWindow;

namespace dorvanel {

// Qt's Wayland plugin reads the compositor's events whenever it waits for a free buffer, in the
// middle of a repaint, and closes the window there and then if one of them is a close request:
// under a run's feet, and ahead of the clicks that came before it, which still wait in the window
// system's queue. So a close request that reaches the window's native window is turned down and
// made again by a posted call. Qt sends posted events only from the event
// loop, each pass before it delivers the window system's queue: the window closes after the run,
// and after the clicks made during it.
class CloseDeferral final : public QObject {
public:
    explicit CloseDeferral(QWidget& widget) : widget_(widget) {}

    // Defers the close requests that reach the widget's native window, once it has one.
    void watch(QWindow& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void closeNow();

    QWidget& widget_;
    bool closing_ = false;
};

} // namespace dorvanel
