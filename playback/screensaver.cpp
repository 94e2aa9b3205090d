#include "screensaver.h"

#include "form_window.h"
#include "slow_motion.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QSocketNotifier>
#include <QWindow>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace dorvanel {

namespace {

// SIGTERM reaches the event loop through a pipe, the one thing a signal handler may safely do.
int terminatePipe[2] = {-1, -1};

void onTerminate(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(terminatePipe[1], &byte, 1);
}

} // namespace

Screensaver::Screensaver(FormWindow& window, SlowMotion& slowMotion, bool endsOnInput)
    : window_(window), slowMotion_(slowMotion), endsOnInput_(endsOnInput) {
    endOnTerminate();
    still_.setSingleShot(true);
    still_.setInterval(kStill);
    connect(&still_, &QTimer::timeout, this, [this] { nextRun(); });
    slowMotion_.whenPlayedToTheEnd([this] { still_.start(); });
    // Every event reaches the application's filters first: every key, click and movement before
    // any widget or shortcut, and the window's own, which start the runs.
    qApp->installEventFilter(this);
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}

Screensaver::Screensaver(FormWindow& window, SlowMotion& slowMotion)
    : Screensaver(window, slowMotion, true) {
    window_.showFullScreen();
}

Screensaver::Screensaver(FormWindow& window, SlowMotion& slowMotion, QWindow* host)
    : Screensaver(window, slowMotion, false) {
    window_.setPictureCovers(true);
    if (host) {
        window_.winId();
        window_.windowHandle()->setParent(host);
        window_.setGeometry(QRect(QPoint(0, 0), host->geometry().size()));
    } else {
        window_.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
        window_.setGeometry(window_.screen()->geometry());
    }
    window_.show();
}

// The host owns the native window drawn into it, and may go first: the window takes it back.
Screensaver::~Screensaver() {
    qApp->removeEventFilter(this);
    slowMotion_.whenPlayedToTheEnd(nullptr);
    if (QWindow* shown = window_.windowHandle(); shown && shown->parent()) {
        window_.hide();
        shown->setParent(nullptr);
    }
}

void Screensaver::nextRun() {
    runPosted_ = false;
    if (runs_ > 0 && runs_ % kRunsBeforeAfresh == 0) {
        window_.form().restore(QRegion(window_.rect()));
        window_.update();
    }
    ++runs_;
    window_.runs().click();
}

bool Screensaver::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_.windowHandle())
        watchWindow(*event);
    if (!isInput(*event))
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride)
        event->accept(); // no shortcut of the window's
    if (endsOnInput_ && endsIt(*event))
        end();
    return true;
}

// The first run once the window shows. A resize, as the desktop makes the window full screen a
// moment after it first showed it, drops the drawings and ends the playback: a new run then
// starts at the new size.
void Screensaver::watchWindow(const QEvent& event) {
    const bool shown = event.type() == QEvent::Expose && window_.windowHandle()->isExposed();
    const bool resized = event.type() == QEvent::Resize && started_;
    if (!(shown && !started_) && !resized)
        return;
    started_ = true;
    still_.stop();
    if (!runPosted_) {
        runPosted_ = true;
        QMetaObject::invokeMethod(
            this, [this] { nextRun(); }, Qt::QueuedConnection);
    }
}

bool Screensaver::endsIt(const QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        return true;
    case QEvent::MouseMove: {
        const QPoint at = static_cast<const QMouseEvent&>(event).globalPosition().toPoint();
        if (!pointerAt_)
            pointerAt_ = at;
        return (at - *pointerAt_).manhattanLength() > kPointerSlack;
    }
    default:
        return false;
    }
}

bool Screensaver::isInput(const QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
        return true;
    default:
        return false;
    }
}

// Not quit(), which first asks every window to close: a window drawn into a host that XScreenSaver
// has just destroyed never answers, and the program would go on drawing into nothing.
void Screensaver::end() {
    QCoreApplication::exit(0);
}

void Screensaver::endOnTerminate() {
    if (terminatePipe[0] < 0 && ::pipe2(terminatePipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    terminated_ = new QSocketNotifier(terminatePipe[0], QSocketNotifier::Read, this);
    connect(terminated_, &QSocketNotifier::activated, this, [this] { end(); });
    struct sigaction action = {};
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
}

} // namespace dorvanel
