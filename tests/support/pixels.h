#pragma once

// Counting what differs between two pictures of the window.
#include "qt_conversions.h"
#include "window_settings.h"

#include <QImage>
#include <QRegion>

namespace dorvanel {

// Pixels of `one` that differ from `other`, or that `other` lacks, outside `leftOut`: every
// pixel, or those of a grid of the given spacing.
[[nodiscard]] inline int pixelsUnlike(const QImage& one, const QImage& other,
                                      const QRegion& leftOut = {}, int spacing = 1) {
    int unlike = 0;
    for (int y = 0; y < one.height(); y += spacing)
        for (int x = 0; x < one.width(); x += spacing)
            unlike += !leftOut.contains(QPoint(x, y)) &&
                      (!other.valid(x, y) || one.pixel(x, y) != other.pixel(x, y));
    return unlike;
}

// The window's two fields, where a caret blinks: comparisons of the window leave them out.
[[nodiscard]] inline QRegion fieldsRegion() {
    QRegion fields;
    for (const TextFieldSettings& field : kDorvanelWindow.fields)
        fields += fieldRect(field);
    return fields;
}

} // namespace dorvanel
