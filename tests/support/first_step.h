#pragma once

// Whether a window on a Wayland desktop shows its picture, and whether a run has begun there: its
// first step's flat ellipse covers a point of the picture, so the point no longer shows the
// picture's own colour.
#include "wayland_session.h"

#include <QImage>
#include <QPoint>
#include <QRect>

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

} // namespace dorvanel
