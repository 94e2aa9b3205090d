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

// Decoded straight to the part shown at the size shown: a poster's photograph is as large as the
// poster, and is never held twice.
QImage printPhotograph(const QString& path, QSize windowPictureSize, QSize area,
                       DrawingSurface::Placement placement, qreal scale) {
    QImageReader reader(path);
    const QSize areaPixels = scaledSize(area, scale);
    const QRectF place = photographPlace(QSizeF(scaledSize(windowPictureSize, scale)),
                                         QSizeF(areaPixels), placement);
    const QSize full = place.size().toSize();
    const QRect shown = QRect(-place.topLeft().toPoint(), areaPixels) & QRect(QPoint(0, 0), full);
    if (full == reader.size()) {
        reader.setClipRect(shown);
    } else {
        reader.setScaledSize(full);
        reader.setScaledClipRect(shown);
    }
    return reader.read();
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
