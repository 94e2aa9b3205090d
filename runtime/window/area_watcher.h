#pragma once

#include "drawing_surface.h"
#include "dynamic_number.h"
#include "form.h"

#include <QRegion>
#include <QSize>

namespace dorvanel {

// Hears every change to a drawing area's picture, in the order it came, whoever made it: enough
// to draw the picture again. Drawings come as the form was asked for them, in its coordinates.
class AreaWatcher {
public:
    virtual void drewEllipse(float x, float y, float radius, ColourValue colour, float aspect) = 0;
    // A Print: the value, written with its top-left corner at (x, y).
    virtual void printed(float x, float y, DynamicNumber value) = 0;
    // The picture put back over the drawings in the region.
    virtual void restored(const QRegion& region) = 0;
    // The area now of this size, its picture placed so, and every drawing dropped.
    virtual void refitted(QSize size, DrawingSurface::Placement placement) = 0;

protected:
    ~AreaWatcher() = default;
};

} // namespace dorvanel
