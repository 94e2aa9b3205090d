#include "playback_view.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <cmath>
#include <utility>

namespace dorvanel {

PlaybackView::PlaybackView(Ended whenPlayedToTheEnd)
    : whenPlayedToTheEnd_(std::move(whenPlayedToTheEnd)) {
    // Every pixel comes from the picture: what lies below need not be painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
}

PlaybackView::~PlaybackView() {
    if (pacedBy_)
        pacedBy_->removeEventFilter(this);
}

void PlaybackView::showStill(QImage picture) {
    playback_.reset();
    still_ = std::move(picture);
    show();
    update();
}

void PlaybackView::playFromStart(std::unique_ptr<Playback> playback) {
    still_ = QImage();
    playback_ = std::move(playback);
    picturesShown_ = 0;
    const auto now = Clock::now();
    playback_->goToStart(now);
    started_ = now;
    shownRefresh_ = 0;
    shownSteps_ = 0;
    show();
    repaint();
    requestFrame();
}

void PlaybackView::stop() {
    playback_.reset();
    still_ = QImage();
    hide();
}

void PlaybackView::showNow() {
    if (!playback_)
        return;
    shownSteps_ = playback_->stepsAt(Clock::now());
    repaint();
}

void PlaybackView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (playback_)
        playback_->paint(painter, shownSteps_);
    else
        painter.drawImage(QPointF(0, 0), still_);
}

void PlaybackView::requestFrame() {
    QWindow* window = this->window()->windowHandle();
    if (!window)
        return;
    if (window != pacedBy_) {
        if (pacedBy_)
            pacedBy_->removeEventFilter(this);
        pacedBy_ = window;
        pacedBy_->installEventFilter(this);
    }
    frameRequested_ = true;
    pacedBy_->requestUpdate();
}

// The update requests this view asked for are its own: the widgets below do not use them.
bool PlaybackView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != pacedBy_ || event->type() != QEvent::UpdateRequest || !frameRequested_)
        return QWidget::eventFilter(watched, event);
    frameRequested_ = false;
    onFrame(Clock::now());
    return true;
}

// The refreshes lie on a grid from the playback's start; a request belongs to the refresh nearest
// it, so that requests once a refresh, a little early or late, each show one picture, and
// requests more often show one for each refresh and no more.
void PlaybackView::onFrame(Clock::time_point now) {
    if (!playback_)
        return;
    const long long refresh = std::llround(std::chrono::duration<double>(now - started_) /
                                           std::chrono::duration<double>(refreshInterval()));
    if (refresh > shownRefresh_) {
        shownRefresh_ = refresh;
        if (const int steps = playback_->stepsAt(now); steps != shownSteps_) {
            shownSteps_ = steps;
            ++picturesShown_;
            repaint();
        }
        if (playback_->isOverAt(now)) {
            whenPlayedToTheEnd_();
            return;
        }
    }
    requestFrame();
}

PlaybackView::Clock::duration PlaybackView::refreshInterval() const {
    constexpr double kUsualRefreshRate = 60.0;
    const QScreen* shownOn = screen();
    const double rate =
        shownOn && shownOn->refreshRate() > 1.0 ? shownOn->refreshRate() : kUsualRefreshRate;
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
}

} // namespace dorvanel
