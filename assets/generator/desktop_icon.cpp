#include "desktop_icon.h"

#include "plane.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace dorvanel::assets {

namespace {

// The drawing, in a 32-unit square: the pyramid seen from a little above and to the left, as
// the window icon shows it at 32 by 32, with the lamp up and to the left.
using Point = PointOf<double>;
constexpr Point kApex{16.0, 2.0};
constexpr Point kLeft{2.5, 25.0};
constexpr Point kFront{18.0, 30.0};
constexpr Point kRight{29.5, 22.0};
constexpr double kUnits = 32.0;
// The vector drawing's line widths, in its units; drawn for a size, the lines keep a weight of
// their own in pixels instead, so that a large icon is not all outline.
constexpr double kOutlineWidth = 1.0;
constexpr double kRidgeWidth = 0.75;

struct LineWidths {
    double outline;
    double ridge;
};

LineWidths lineWidthsFor(int size) {
    const double pixel = kUnits / size;
    return {std::max(1.5, size / 40.0) * pixel, std::max(1.25, size / 56.0) * pixel};
}

struct Rgb {
    std::uint8_t r, g, b;
};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kSilver{192, 192, 192};
constexpr Rgb kGrey{128, 128, 128};
constexpr Rgb kWhite{255, 255, 255};

double distanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t =
        std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The colour at a point of the drawing, or nothing on the transparent ground. The outline is
// centred on the silhouette, as a stroke is in the vector drawing.
const Rgb* colourAt(Point p, LineWidths widths) {
    const std::array<Point, 4> silhouette{kApex, kLeft, kFront, kRight};
    for (std::size_t i = 0; i < silhouette.size(); ++i) {
        if (distanceToSegment(p, silhouette[i], silhouette[(i + 1) % silhouette.size()]) <
            widths.outline / 2)
            return &kBlack;
    }
    const bool litFace = inside(p, kApex, kLeft, kFront);
    if (!litFace && !inside(p, kApex, kFront, kRight))
        return nullptr;
    if (distanceToSegment(p, kApex, kFront) < widths.ridge / 2)
        return &kWhite;
    return litFace ? &kSilver : &kGrey;
}

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string points(std::initializer_list<Point> corners) {
    std::string text;
    for (const Point corner : corners) {
        if (!text.empty())
            text += ' ';
        text += number(corner.x);
        text += ',';
        text += number(corner.y);
    }
    return text;
}

} // namespace

// Each pixel is the average of a grid of samples across it: drawn at its size, so the outline
// and the ridge keep their weight at every size instead of being blown up from a small image.
RgbaImage renderDesktopIcon(int size) {
    constexpr int kGrid = 8;
    RgbaImage image{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
    const double scale = kUnits / size;
    const LineWidths widths = lineWidthsFor(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double r = 0, g = 0, b = 0, covered = 0;
            for (int sy = 0; sy < kGrid; ++sy) {
                for (int sx = 0; sx < kGrid; ++sx) {
                    const Point at{(x + (sx + 0.5) / kGrid) * scale,
                                   (y + (sy + 0.5) / kGrid) * scale};
                    if (const Rgb* colour = colourAt(at, widths)) {
                        r += colour->r;
                        g += colour->g;
                        b += colour->b;
                        ++covered;
                    }
                }
            }
            std::uint8_t* pixel = &image.rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            if (covered == 0)
                continue;
            pixel[0] = static_cast<std::uint8_t>(std::lround(r / covered));
            pixel[1] = static_cast<std::uint8_t>(std::lround(g / covered));
            pixel[2] = static_cast<std::uint8_t>(std::lround(b / covered));
            pixel[3] = static_cast<std::uint8_t>(std::lround(255 * covered / (kGrid * kGrid)));
        }
    }
    return image;
}

std::string desktopIconSvg() {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" "
           "viewBox=\"0 0 32 32\">\n"
           "  <title>dorvanel</title>\n"
           "  <polygon points=\"" +
           points({kApex, kLeft, kFront}) +
           "\" fill=\"#c0c0c0\"/>\n"
           "  <polygon points=\"" +
           points({kApex, kFront, kRight}) +
           "\" fill=\"#808080\"/>\n"
           "  <polyline points=\"" +
           points({kApex, kFront}) + "\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"" +
           number(kRidgeWidth) +
           "\"/>\n"
           "  <polygon points=\"" +
           points({kApex, kLeft, kFront, kRight}) +
           "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"" + number(kOutlineWidth) +
           "\" stroke-linejoin=\"round\" stroke-miterlimit=\"1\"/>\n"
           "</svg>\n";
}

} // namespace dorvanel::assets
