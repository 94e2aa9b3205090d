#include "poster_photograph.h"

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
    QSize full = scaledSize(windowPictureSize, scale);
    QRect shown(QPoint(0, 0), areaPixels.boundedTo(full));
    if (placement == DrawingSurface::Placement::Cover) {
        full = full.scaled(areaPixels, Qt::KeepAspectRatioByExpanding);
        shown = QRect(QPoint((full.width() - areaPixels.width()) / 2,
                             (full.height() - areaPixels.height()) / 2),
                      areaPixels);
    }
    if (full == reader.size()) {
        reader.setClipRect(shown);
    } else {
        reader.setScaledSize(full);
        reader.setScaledClipRect(shown);
    }
    return reader.read();
}

} // namespace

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
