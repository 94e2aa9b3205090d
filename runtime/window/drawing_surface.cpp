#include "drawing_surface.h"

#include <QPainter>
#include <cmath>
#include <utility>

namespace dorvanel {

DrawingSurface::DrawingSurface(QImage picture, Style style)
    : picture_(std::move(picture)), placed_(picture_), drawer_(std::move(style)) {}

bool DrawingSurface::fit(QSize size, qreal devicePixelRatio, Placement placement) {
    if (size == size_ && devicePixelRatio == devicePixelRatio_ && placement == placement_)
        return false;
    painter_.reset();
    size_ = size;
    devicePixelRatio_ = devicePixelRatio;
    placement_ = placement;
    image_ = QImage();
    dirty_ = QRegion();
    placePicture();
    return true;
}

// Scaled once, smoothly, to the area's device pixels, so that restoring any part of it later is
// a plain copy that matches the rest to the pixel.
void DrawingSurface::placePicture() {
    if (placement_ == Placement::AtOwnSize || picture_.isNull() || size_.isEmpty()) {
        placed_ = picture_;
        return;
    }
    placed_ = pictureCovering(picture_, (QSizeF(size_) * devicePixelRatio_).toSize());
    placed_.setDevicePixelRatio(devicePixelRatio_);
}

QImage pictureCovering(const QImage& picture, QSize size) {
    const QImage scaled =
        picture.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return scaled.copy(QRect(
        QPoint((scaled.width() - size.width()) / 2, (scaled.height() - size.height()) / 2), size));
}

void DrawingSurface::restore(const QRegion& region) {
    if (image_.isNull())
        return;
    paintBackground(painter(), region & QRect(QPoint(0, 0), size_));
}

void DrawingSurface::load(const QImage& shown) {
    painter_.reset();
    // A deep copy: the painter writes straight into the image's pixels, which a shallow copy
    // would share with the caller's.
    image_ = shown.convertToFormat(QImage::Format_RGB32).copy();
    image_.setDevicePixelRatio(devicePixelRatio_);
    dirty_ = QRegion();
}

std::optional<QRgb> DrawingSurface::getPixel(float x, float y) {
    if (!ensureImage())
        return std::nullopt;
    // In double, so that a far-away point is a miss rather than an overflowing conversion.
    const double column = std::nearbyint(static_cast<double>(x) * devicePixelRatio_);
    const double row = std::nearbyint(static_cast<double>(y) * devicePixelRatio_);
    if (!(column >= 0 && column < image_.width() && row >= 0 && row < image_.height()))
        return std::nullopt;
    return image_.pixel(static_cast<int>(column), static_cast<int>(row));
}

void DrawingSurface::drawEllipse(QPointF centre, qreal horizontalRadius, qreal verticalRadius,
                                 const QColor& colour) {
    if (!drawer_.reaches(centre, horizontalRadius, verticalRadius, size_))
        return;
    if (!ensureImage())
        return;
    markDirty(drawer_.drawEllipse(painter(), centre, horizontalRadius, verticalRadius, colour));
}

void DrawingSurface::drawText(QPointF topLeft, const QString& text) {
    if (!ensureImage())
        return; // an empty area: nothing to draw on
    // The dirty margin covers what a glyph of this plain font reaches beyond its cell.
    markDirty(drawer_.drawText(painter(), topLeft, text));
}

int DrawingSurface::lineHeight() const {
    return drawer_.lineHeight();
}

QRegion DrawingSurface::takeDirtyRegion() {
    return std::exchange(dirty_, QRegion());
}

void DrawingSurface::paint(QPainter& painter, const QRegion& region) const {
    if (image_.isNull()) {
        paintBackground(painter, region);
        return;
    }
    for (const QRect& rect : region) {
        const QRectF source(QPointF(rect.topLeft()) * devicePixelRatio_,
                            QSizeF(rect.size()) * devicePixelRatio_);
        painter.drawImage(QRectF(rect), image_, source);
    }
}

const QImage& DrawingSurface::image() {
    ensureImage();
    return image_;
}

bool DrawingSurface::ensureImage() {
    if (!image_.isNull())
        return true;
    if (size_.isEmpty())
        return false;
    image_ = QImage(size_ * devicePixelRatio_, QImage::Format_RGB32);
    image_.setDevicePixelRatio(devicePixelRatio_);
    paintBackground(painter(), QRect(QPoint(0, 0), size_));
    return true;
}

// One painter stays open on the image for as long as the image lives: the raster engine writes
// straight into it, so reading pixels meanwhile is safe, and a step's calls skip the set-up.
QPainter& DrawingSurface::painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setBrush(Qt::NoBrush);
    }
    return *painter_;
}

// The placed picture in the top-left corner, the background colour beyond it.
void DrawingSurface::paintBackground(QPainter& painter, const QRegion& region) const {
    const qreal ratio = placed_.devicePixelRatio();
    const QRect pictureRect(QPoint(0, 0), (QSizeF(placed_.size()) / ratio).toSize());
    for (const QRect& rect : region.subtracted(pictureRect))
        painter.fillRect(rect, drawer_.style().background);
    for (const QRect& rect : region.intersected(pictureRect))
        painter.drawImage(QRectF(rect), placed_,
                          QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio));
}

void DrawingSurface::markDirty(const QRectF& rect) {
    // Wide enough for the pen on either side of the outline and for rounding to pixels.
    const qreal margin = drawer_.style().penWidth + 1;
    const QRect covered = rect.adjusted(-margin, -margin, margin, margin).toAlignedRect();
    dirty_ += covered & QRect(QPoint(0, 0), size_);
}

} // namespace dorvanel
