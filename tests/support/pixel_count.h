#pragma once

// Counting what changed on the screen.
#include <QImage>

namespace dorvanel {

// Pixels of a grid of the given spacing over the area both images cover that differ between them.
[[nodiscard]] inline int differingPixels(const QImage& one, const QImage& other, int spacing) {
    int differing = 0;
    for (int y = 0; y < one.height() && y < other.height(); y += spacing)
        for (int x = 0; x < one.width() && x < other.width(); x += spacing)
            differing += one.pixel(x, y) != other.pixel(x, y);
    return differing;
}

} // namespace dorvanel
