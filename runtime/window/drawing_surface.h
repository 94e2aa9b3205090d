#pragma once

#include "area_drawer.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <memory>
#include <optional>

namespace dorvanel {

// The picture of a window's drawing area as the program sees it: the background picture with
// whatever was drawn over it since it was last restored. Coordinates are the area's own,
// in pixels at a device pixel ratio of 1; at higher ratios the drawings use every device pixel.
//
// The image is made on first use, so that a window that is only shown costs one decoded picture.
class DrawingSurface {
public:
    using Style = DrawingStyle;

    // Where the picture lies: at its own size in the top-left corner, or scaled to cover the whole
    // area and centred, as a desktop's background.
    enum class Placement { AtOwnSize, Cover };

    DrawingSurface(QImage picture, Style style);

    // Follows the window's size, device pixel ratio and the picture's placement; a change of any
    // drops every drawing, and is told by true.
    bool fit(QSize size, qreal devicePixelRatio, Placement placement = Placement::AtOwnSize);

    [[nodiscard]] QSize size() const noexcept { return size_; }
    [[nodiscard]] Placement placement() const noexcept { return placement_; }

    // Puts the picture and the background back over the drawings in the region.
    void restore(const QRegion& region);

    // Shows a copy of the image as the area, drawings and all: an image of the area at its
    // device pixel ratio, as image() gives.
    void load(const QImage& shown);

    // The colour at the device pixel nearest (x, y), or nothing outside the area.
    [[nodiscard]] std::optional<QRgb> getPixel(float x, float y);

    // An ellipse outline with the pen; a height of 0 draws a horizontal line as wide.
    void drawEllipse(QPointF centre, qreal horizontalRadius, qreal verticalRadius,
                     const QColor& colour);

    // Text in the window's font and text colour with its top-left corner at the point, and no
    // background box.
    void drawText(QPointF topLeft, const QString& text);
    // How far a line break moves down: the font's height in whole pixels.
    [[nodiscard]] int lineHeight() const;

    // The part of the area drawn on since the last call, in the area's coordinates: the
    // rectangles around each drawing, so that far-apart drawings repaint little.
    [[nodiscard]] QRegion takeDirtyRegion();

    // Copies the region of the area, drawings included, to a painter on the window.
    void paint(QPainter& painter, const QRegion& region) const;

    // The area as shown, at the device pixel ratio; a null image for an empty area.
    [[nodiscard]] const QImage& image();

private:
    // Makes the image if the area has one; false for an empty area.
    bool ensureImage();
    void paintBackground(QPainter& painter, const QRegion& region) const;
    void markDirty(const QRectF& rect);
    [[nodiscard]] QPainter& painter();

    // The picture as the area shows it: the picture itself at its own size, or scaled to cover.
    void placePicture();

    QImage picture_;
    QImage placed_;
    Placement placement_ = Placement::AtOwnSize;
    AreaDrawer drawer_;
    QSize size_;
    qreal devicePixelRatio_ = 1.0;
    QImage image_; // null until something is drawn or sampled
    std::unique_ptr<QPainter> painter_;
    QRegion dirty_;
};

// The picture scaled smoothly to cover an area of the size, in device pixels, and centred on it,
// as a desktop's background covers the screen.
[[nodiscard]] QImage pictureCovering(const QImage& picture, QSize size);

} // namespace dorvanel
