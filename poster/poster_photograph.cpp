#include "poster_photograph.h"

#include <QCoreApplication>
#include <QImageReader>
#include <cmath>

namespace dorvanel {

namespace {

QSize scaledSize(QSize size, qreal scale) {
    return QSize(static_cast<int>(std::lround(size.width() * scale)),
                 static_cast<int>(std::lround(size.height() * scale)));
}

// Exactly as the window shows it.
QImage windowPhotograph(const QString& path, QSize area, DrawingSurface::Placement placement) {
    const QImage picture(path);
    if (placement == DrawingSurface::Placement::Cover && !picture.isNull())
        return pictureCovering(picture, area);
    return picture.copy(QRect(QPoint(0, 0), area));
}

// Only the part shown is decoded, and brought to its size: a poster's photograph is as large as
// the poster and is never held twice, and a small window on a large page asks for a small part
// of a photograph that would be huge whole.
QImage printPhotograph(const QString& path, QSize windowPictureSize, QSize area,
                       DrawingSurface::Placement placement, qreal scale) {
    QImageReader reader(path);
    const QSize areaPixels = scaledSize(area, scale);
    const QRectF place = photographPlace(QSizeF(scaledSize(windowPictureSize, scale)),
                                         QSizeF(areaPixels), placement);
    const QRect shown =
        QRect(-place.topLeft().toPoint(), areaPixels) & QRect(QPoint(0, 0), place.size().toSize());
    const QSize source = reader.size();
    if (place.size().toSize() == source) {
        reader.setClipRect(shown);
        return reader.read();
    }
    // The source's pixels under the part shown, rounded out to whole ones.
    const qreal ratio = source.width() / place.width();
    const QRect under =
        QRectF(QPointF(shown.topLeft()) * ratio, QSizeF(shown.size()) * ratio).toAlignedRect() &
        QRect(QPoint(0, 0), source);
    reader.setClipRect(under);
    const QImage part = reader.read();
    if (part.isNull())
        return part;
    return part.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QRectF photographPlace(QSizeF picture, QSizeF area, DrawingSurface::Placement placement) {
    if (placement == DrawingSurface::Placement::AtOwnSize)
        return QRectF(QPointF(0, 0), picture);
    const QSizeF covering = picture.scaled(area, Qt::KeepAspectRatioByExpanding);
    return QRectF(
        QPointF((area.width() - covering.width()) / 2, (area.height() - covering.height()) / 2),
        covering);
}

QString unreadablePhotograph() {
    return QCoreApplication::translate("PosterWriter", "the photograph cannot be read");
}

QImage placedPhotograph(const PosterPhotographs& photographs, QSize area,
                        DrawingSurface::Placement placement, qreal scale) {
    QImage placed;
    if (scale == 1.0) {
        placed = windowPhotograph(photographs.window, area, placement);
    } else {
        const QSize windowPictureSize = QImageReader(photographs.window).size();
        placed = printPhotograph(photographs.print, windowPictureSize, area, placement, scale);
    }
    placed.setDevicePixelRatio(scale);
    return placed;
}

} // namespace dorvanel
