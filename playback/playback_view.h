#pragma once

#include "playback.h"

#include <QImage>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>

namespace dorvanel {

// What the window shows over its drawing area and fields while a run is played: a still picture,
// or a playback, one new picture per display refresh and no more. The window's own picture stays
// as it is below, untouched.
//
// The pictures are paced by the window's update requests, which Wayland's frame callbacks
// deliver; where they come more often than the display refreshes (X11 has none), a picture is
// shown only for a refresh that has had none.
class PlaybackView final : public QWidget {
public:
    using Clock = Playback::Clock;
    using Ended = std::function<void()>;

    explicit PlaybackView(Ended whenPlayedToTheEnd);
    ~PlaybackView() override;

    // Shows the picture, still, until told otherwise.
    void showStill(QImage picture);
    // Shows the playback's start at once, then plays it; hears when it has played to its end.
    void playFromStart(std::unique_ptr<Playback> playback);
    // Shows nothing: the window below shows through.
    void stop();

    [[nodiscard]] Playback* playback() noexcept { return playback_.get(); }
    // The steps shown now, for what looks on.
    [[nodiscard]] int shownSteps() const noexcept { return shownSteps_; }

    // Shows the playback as it stands now, at once: after a pause, a step, a jump.
    void showNow();

    // The new pictures shown since the playback began, for what measures the pacing.
    [[nodiscard]] int picturesShown() const noexcept { return picturesShown_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void requestFrame();
    void onFrame(Clock::time_point now);
    [[nodiscard]] Clock::duration refreshInterval() const;

    Ended whenPlayedToTheEnd_;
    QImage still_;
    std::unique_ptr<Playback> playback_;
    int shownSteps_ = 0;
    Clock::time_point started_;
    long long shownRefresh_ = 0; // the refresh, counted from the start, of the last picture
    QWindow* pacedBy_ = nullptr; // the window whose update requests pace the pictures
    bool frameRequested_ = false;
    int picturesShown_ = 0;
};

} // namespace dorvanel
