#pragma once

#include "drawing_surface.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

namespace dorvanel {

// The window's photograph, and the same photograph drawn at a multiple of its size for print.
struct PosterPhotographs {
    QString window;
    QString print;
};

// Where a picture of the size lies in a drawing area as the window places it: at its own size in
// the top-left corner, or scaled to cover the area and centred.
[[nodiscard]] QRectF photographPlace(QSizeF picture, QSizeF area,
                                     DrawingSurface::Placement placement);

// Why a poster has no photograph.
[[nodiscard]] QString unreadablePhotograph();

// The photograph as a drawing area of the size places it, at `scale` device pixels to the
// area's pixel: the window's own photograph at a scale of 1, else the print photograph brought to
// the scale. The image covers the part of the area the photograph covers, from its top-left
// corner, and has the scale as its device pixel ratio. A null image if neither can be read.
[[nodiscard]] QImage placedPhotograph(const PosterPhotographs& photographs, QSize area,
                                      DrawingSurface::Placement placement, qreal scale);

} // namespace dorvanel
