#include "form_window.h"

#include "accessible_form_window.h"
#include "qt_conversions.h"

#include <QContextMenuEvent>
#include <QExposeEvent>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <utility>

namespace dorvanel {

namespace {

QRegion exposedRegion(const QExposeEvent& event) {
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return event.region();
    QT_WARNING_POP
}

// Every image the icon file holds, read straight: a QIcon made from the file's name would look
// for an icon engine by its suffix first, which loads the metadata of every icon engine plugin
// installed, a millisecond of every start.
QIcon iconFrom(const QString& path) {
    QIcon icon;
    QImageReader reader(path);
    do {
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    } while (reader.jumpToNextImage());
    return icon;
}

// The photograph is decoded on a thread of its own while the fields and their fonts are made on
// this one: the two are most of what a start does before the window shows, and neither needs the
// other.
std::future<QImage> decodeMeanwhile(const char* picture) {
    return std::async(std::launch::async,
                      [file = QString::fromUtf8(picture)] { return QImage(file); });
}

} // namespace

FormWindow::FormWindow(const FormSettings& settings, ClickHandler onClick, QWidget* parent)
    : FormWindow(decodeMeanwhile(settings.picture), settings, std::move(onClick), parent) {}

FormWindow::FormWindow(std::future<QImage> photograph, const FormSettings& settings,
                       ClickHandler onClick, QWidget* parent)
    : QWidget(parent), text1_(settings.fields[0], toQFont(settings.fieldFont), this),
      text2_(settings.fields[1], toQFont(settings.fieldFont), this),
      form_(*this, DrawingSurface(photograph.get(), drawingStyle(settings)), text1_, text2_),
      runs_(form_, std::move(onClick), *this, [this] { finishRun(); }), actions_(*this, runs_),
      closeDeferral_(*this) {
    AccessibleFormWindow::install();
    setObjectName(QString::fromUtf8(settings.name));
    setWindowTitle(QString::fromUtf8(settings.caption));
    setAccessibleName(QString::fromUtf8(settings.caption));
    setAccessibleDescription(QString::fromUtf8(settings.accessibleDescription));
    setWindowIcon(iconFrom(QString::fromUtf8(settings.icon)));
    setFont(toQFont(settings.font));
    // Every pixel comes from the surface: nothing needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(clientSize(settings));

    const bool text1First = settings.fields[0].tabIndex <= settings.fields[1].tabIndex;
    QWidget::setTabOrder(text1First ? &text1_ : &text2_, text1First ? &text2_ : &text1_);
    (text1First ? text1_ : text2_).setFocus();
}

void FormWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    form_.paint(painter, event->region());
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    form_.fitToView();
    if (cover_)
        cover_->setGeometry(rect());
}

void FormWindow::setCover(QWidget* cover) {
    cover_ = cover;
    if (!cover_)
        return;
    cover_->setParent(this);
    cover_->setAttribute(Qt::WA_TransparentForMouseEvents);
    cover_->setFocusPolicy(Qt::NoFocus);
    cover_->setGeometry(rect());
    cover_->raise();
}

void FormWindow::setPictureCovers(bool covers) {
    pictureCovers_ = covers;
    form_.fitToView();
    update();
}

// Full screen however it came, from the menu or from the desktop.
void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        form_.fitToView();
        update();
    }
}

// Escape leaves full screen, unless something above took it first. The fields pass it on.
void FormWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && isFullScreen()) {
        showNormal();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FormWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!watchingWindow_ && windowHandle()) {
        windowHandle()->installEventFilter(this);
        closeDeferral_.watch(*windowHandle());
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
        runs_.click();
}

// A right click on the drawing area, between runs; the fields have menus of their own.
void FormWindow::contextMenuEvent(QContextMenuEvent* event) {
    if (!runs_.isRunning())
        actions_.showMenu(event->globalPos());
}

// The windowing system's repaint requests reach the window before the widgets: here the picture
// is put back over the drawings, and the widgets then repaint from it. During a run the drawings
// stay until it ends, since the handler samples them.
bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        const QRegion region = exposedRegion(*static_cast<QExposeEvent*>(event));
        const QRegion exposed = region.isNull() ? QRegion(rect()) : region;
        if (runs_.isRunning())
            exposedDuringRun_ += exposed;
        else
            restoreExposed(exposed);
    }
    return QWidget::eventFilter(watched, event);
}

QSize FormWindow::areaSize() const {
    return size();
}

qreal FormWindow::areaPixelRatio() const {
    return devicePixelRatioF();
}

double FormWindow::refreshRate() const {
    const QScreen* shownOn = screen();
    return shownOn ? shownOn->refreshRate() : 0.0;
}

void FormWindow::repaintArea(const QRegion& region) {
    repaint(region);
}

DrawingSurface::Placement FormWindow::picturePlacement() const {
    return pictureCovers_ || isFullScreen() ? DrawingSurface::Placement::Cover
                                            : DrawingSurface::Placement::AtOwnSize;
}

void FormWindow::restoreExposed(const QRegion& region) {
    if (region.isEmpty())
        return;
    form_.restore(region);
    update(region);
}

// The run's last drawings go on the screen, and the repaints asked for meanwhile are made.
void FormWindow::finishRun() {
    form_.presentAll();
    restoreExposed(std::exchange(exposedDuringRun_, QRegion()));
}

} // namespace dorvanel
