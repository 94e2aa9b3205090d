#pragma once

#include "drawing_surface.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace dorvanel {

// The window's photograph, and the same photograph drawn at a multiple of its size for print.
struct PosterPhotographs {
    QString window;
    QString print;
};

// The photograph as a drawing area of the size places it, at `scale` device pixels to the
// area's pixel: the window's own photograph at a scale of 1, else the print photograph brought to
// the scale. The image covers the part of the area the photograph covers, from its top-left
// corner, and has the scale as its device pixel ratio. A null image if neither can be read.
[[nodiscard]] QImage placedPhotograph(const PosterPhotographs& photographs, QSize area,
                                      DrawingSurface::Placement placement, qreal scale);

} // namespace dorvanel
