#pragma once

#include "drawing_surface.h"

#include <QRegion>
#include <QSize>

namespace dorvanel {

// What a SurfaceForm needs of the window that shows it, and no more.
class FormView {
public:
    // The drawing area's size, in its own pixels, and how many device pixels make one.
    [[nodiscard]] virtual QSize areaSize() const = 0;
    [[nodiscard]] virtual qreal areaPixelRatio() const = 0;

    // How often the display shows a new picture, in hertz; 0 where it does not say.
    [[nodiscard]] virtual double refreshRate() const = 0;

    // Puts the region of the area on the screen before it returns.
    virtual void repaintArea(const QRegion& region) = 0;

    // Where the area's picture lies.
    [[nodiscard]] virtual DrawingSurface::Placement picturePlacement() const {
        return DrawingSurface::Placement::AtOwnSize;
    }

protected:
    ~FormView() = default;
};

} // namespace dorvanel
