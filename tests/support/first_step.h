#pragma once

// Whether a window on a Wayland desktop shows its picture, and whether a run has begun there: its
// first step's flat ellipse covers a point of the picture, so the point no longer shows the
// picture's own colour.
#include "poll.h"
#include "wayland_session.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <chrono>
#include <functional>

namespace dorvanel {

// The point of the drawing area that the first step's ellipse covers, at the stored size.
inline constexpr QPoint kFirstStep(849, 528);

[[nodiscard]] inline bool showsFirstStep(WaylandSession& session, QRect window,
                                         const QImage& picture) {
    const QImage shown = session.capture({window.topLeft() + kFirstStep, QSize(1, 1)});
    return !shown.isNull() && shown.pixel(0, 0) != picture.pixel(kFirstStep);
}

// Whether the window shows its picture where the desktop says it is: it has drawn its first
// frame there, and a click there reaches it.
[[nodiscard]] inline bool showsPicture(WaylandSession& session, QRect window,
                                       const QImage& picture) {
    const QImage shown = session.capture({window.topLeft() + kFirstStep, QSize(1, 1)});
    return !shown.isNull() && shown.pixel(0, 0) == picture.pixel(kFirstStep);
}

// Clicks at the point until a run shows, and says how many clicks it took, or 0 if none started
// a run within the patience. A loaded compositor can lose a click on a window just shown (one in
// some hundreds of cycles here), which is not what the callers test; they print the count, so
// that such a loss shows in the log.
[[nodiscard]] inline int clickUntilARunShows(WaylandSession& session, QPoint at,
                                             const std::function<bool()>& runShows,
                                             std::chrono::milliseconds patience) {
    using namespace std::chrono_literals;
    int clicks = 0;
    bool clicked = true;
    const bool shown = pollUntil(
        [&] {
            ++clicks;
            clicked = session.click(at);
            return !clicked || pollUntil(runShows, 20s, 50ms);
        },
        patience, 0ms);
    return shown && clicked ? clicks : 0;
}

} // namespace dorvanel
