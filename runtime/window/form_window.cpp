#include "form_window.h"

#include "error_report.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QExposeEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>
#include <utility>

namespace dorvanel {

namespace {

// A plain widget shown as a top-level window is a "filler" to assistive technology, which then
// has no window to announce: this one is a window, a frame to AT-SPI.
QAccessibleInterface* windowAccessible(const QString&, QObject* object) {
    auto* window = dynamic_cast<FormWindow*>(object);
    return window ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
}

QRegion exposedRegion(const QExposeEvent& event) {
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return event.region();
    QT_WARNING_POP
}

} // namespace

DrawingSurface::Style drawingStyle(const FormSettings& settings) {
    return {toQColor(settings.background), toQColor(settings.textColour), settings.penWidth,
            toQFont(settings.font)};
}

QSize clientSize(const FormSettings& settings) {
    return {toPixels(settings.client.width), toPixels(settings.client.height)};
}

QFont toQFont(const FontSettings& settings) {
    QFont font(QString::fromUtf8(settings.family));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(settings.pointSize);
    font.setWeight(static_cast<QFont::Weight>(settings.weight));
    font.setItalic(settings.italic);
    font.setUnderline(settings.underline);
    font.setStrikeOut(settings.strikeOut);
    return font;
}

FormWindow::FormWindow(const FormSettings& settings, ClickHandler onClick, QWidget* parent)
    : QWidget(parent),
      surface_(QImage(QString::fromUtf8(settings.picture)), drawingStyle(settings)),
      text1_(settings.fields[0], toQFont(settings.fieldFont), this),
      text2_(settings.fields[1], toQFont(settings.fieldFont), this), field1_(text1_),
      field2_(text2_), form_(*this, surface_, field1_, field2_), onClick_(std::move(onClick)) {
    static const bool accessibleAsAWindow = (QAccessible::installFactory(windowAccessible), true);
    (void)accessibleAsAWindow;
    setObjectName(QString::fromUtf8(settings.name));
    setWindowTitle(QString::fromUtf8(settings.caption));
    setAccessibleName(QString::fromUtf8(settings.caption));
    setAccessibleDescription(QString::fromUtf8(settings.accessibleDescription));
    setWindowIcon(QIcon(QString::fromUtf8(settings.icon)));
    setFont(toQFont(settings.font));
    // Every pixel comes from the surface: nothing needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(clientSize(settings));

    const bool text1First = settings.fields[0].tabIndex <= settings.fields[1].tabIndex;
    QWidget::setTabOrder(text1First ? &text1_ : &text2_, text1First ? &text2_ : &text1_);
    (text1First ? text1_ : text2_).setFocus();
}

void FormWindow::paintEvent(QPaintEvent* event) {
    fitSurface();
    QPainter painter(this);
    surface_.paint(painter, event->region());
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitSurface();
}

void FormWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!watchingWindow_ && windowHandle()) {
        windowHandle()->installEventFilter(this);
        watchingWindow_ = true;
    }
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
}

// A click is the primary button pressed and released on the drawing area. The fields take their
// own clicks, so they never get here.
void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !std::exchange(pressed_, false))
        return;
    if (rect().contains(event->position().toPoint()))
        handleClick();
}

// The windowing system's repaint requests reach the window before the widgets: here the picture
// is put back over the drawings, and the widgets then repaint from it. During a run the drawings
// stay until it ends, since the handler samples them.
bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != windowHandle())
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::Expose) {
        const QRegion region = exposedRegion(*static_cast<QExposeEvent*>(event));
        const QRegion exposed = region.isNull() ? QRegion(rect()) : region;
        if (running_)
            exposedDuringRun_ += exposed;
        else
            restoreExposed(exposed);
    } else if (event->type() == QEvent::Close && deferClose(*event)) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Qt's Wayland plugin reads the compositor's events whenever it waits for a free buffer, in the
// middle of a repaint, and closes the window there and then if one of them is a close request:
// under the run's feet, and ahead of the clicks that came before it, which wait in the window
// system's queue. So a close request first goes to the back of that queue, and closes the window
// when its turn comes: after the run, and after the clicks made during it.
bool FormWindow::deferClose(QEvent& event) {
    if (std::exchange(closeRequeued_, false) && !running_)
        return false;
    event.ignore();
    closeRequeued_ = true;
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        windowHandle());
    return true;
}

void FormWindow::fitSurface() {
    surface_.fit(size(), devicePixelRatioF());
}

void FormWindow::restoreExposed(const QRegion& region) {
    if (region.isEmpty())
        return;
    fitSurface();
    surface_.restore(region);
    update(region);
}

// The handler runs to its end inside this event: nothing else is processed meanwhile, and what
// came in waits in the queue. A click that reaches the window during a run anyway (a platform
// plugin delivering input while it waits for the display) runs after it, as if it had waited.
void FormWindow::handleClick() {
    if (running_) {
        ++clicksDuringRun_;
        return;
    }
    for (int runs = 1; runs > 0 && !ended_; --runs) {
        running_ = true;
        runHandler();
        running_ = false;
        form_.presentAll();
        restoreExposed(std::exchange(exposedDuringRun_, QRegion()));
        runs += std::exchange(clicksDuringRun_, 0);
    }
}

// An error ends the program once it has been reported.
void FormWindow::runHandler() {
    if (!onClick_)
        return;
    try {
        onClick_(form_);
    } catch (const std::exception& error) {
        ended_ = true;
        reportRuntimeError(this, error);
        QCoreApplication::exit(1);
    }
}

} // namespace dorvanel
