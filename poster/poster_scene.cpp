/*
 * Paints a recorded drawing area with a QPainter: the photograph, then the flattened image of
 * older drawings, then each recorded drawing within the part of the area where it still shows.
 * paintRecordedArea does this work. PosterScene's members feed it the scene's own picture,
 * photograph and style. areaAtScale uses it to render a picture into a new image at a whole-number
 * scale, without progress.
 */
#include "poster_scene.h"

#include "display_text.h"
#include "qt_conversions.h"
#include "surface_form.h"

namespace dorvanel {

namespace {

// The visitor std::visit applies to each recorded drawing, turning it into one AreaDrawer call.
class DrawingPainter {
public:
    DrawingPainter(QPainter& painter, const AreaDrawer& drawer, QSize area)
        : painter_(painter), drawer_(drawer), area_(area) {}

    void operator()(const RecordedPicture::Ellipse& ellipse) const {
        const Radii radii = ellipseRadii(ellipse.radius, ellipse.aspect);
        const QPointF centre(ellipse.x, ellipse.y);
        // Ellipses that do not reach the area are skipped; printed text is always drawn.
        if (drawer_.reaches(centre, radii.horizontal, radii.vertical, area_))
            drawer_.drawEllipse(painter_, centre, radii.horizontal, radii.vertical,
                                toQColor(ellipse.colour));
    }
    void operator()(const RecordedPicture::Printed& printed) const {
        drawer_.drawText(painter_, QPointF(printed.x, printed.y),
                         QString::fromStdString(displayText(printed.value)));
    }

private:
    QPainter& painter_;
    const AreaDrawer& drawer_;
    QSizeF area_;
};

// Always a clip, even to the whole area: a page or a drawing has room beyond it.
void clipTo(QPainter& painter, const QRegion& shown) {
    painter.setClipRegion(shown);
}

} // namespace

QImage PosterScene::photographAt(qreal scale) const {
    return placedPhotograph(photographs, picture.size, picture.placement, scale);
}

bool PosterScene::paintArea(QPainter& painter, const QImage& photograph,
                            const WriteProgress& progress) const {
    return paintRecordedArea(painter, picture, photograph, style, progress);
}

bool paintRecordedArea(QPainter& painter, const RecordedPicture& picture, const QImage& photograph,
                       const DrawingStyle& style, const WriteProgress& progress) {
    const QRect area(QPoint(0, 0), picture.size);
    painter.save();
    // With a null photograph neither background nor photograph is painted, so what the device
    // already holds stays.
    if (!photograph.isNull()) {
        painter.fillRect(area, style.background);
        const qreal ratio = photograph.devicePixelRatio();
        // The photograph is drawn at its size over its ratio: 1500×900 pixels at ratio 3 cover
        // 500×300 of the area.
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(photograph.size()) / ratio), photograph);
    }
    if (!picture.flattened.picture.isNull()) {
        // The flattened image spans the whole area but shows only where the record says it still
        // shows.
        clipTo(painter, picture.flattenedShown());
        painter.drawImage(QRectF(area), picture.flattened.picture);
    }
    const AreaDrawer drawer(style);
    const DrawingPainter draw(painter, drawer, picture.size);
    // At least 1, so a picture with no drawings divides by one, not zero.
    const double total = static_cast<double>(std::max<std::size_t>(1, picture.drawings.size()));
    bool going = true;
    for (const RecordedPicture::Stretch& stretch : picture.stretches()) {
        // Empty stretches are skipped without setting their clip.
        if (stretch.begin == stretch.end)
            continue;
        clipTo(painter, stretch.shown);
        for (std::size_t i = stretch.begin; i < stretch.end && going; ++i) {
            std::visit(draw, picture.drawings[i]);
            // Progress is asked at drawings 0, 4096, 8192 and so on; once it says stop, later
            // stretches draw nothing.
            if (progress && i % kDrawingsPerProgress == 0)
                going = progress(static_cast<double>(i) / total);
        }
    }
    // Restoring drops the clip set above, so the fields are not clipped by the last stretch.
    painter.restore();
    return going;
}

void PosterScene::paintFields(QPainter& painter) const {
    if (!fields)
        return;
    for (int field = 0; field < 2; ++field)
        fields->draw(painter, field, texts[static_cast<std::size_t>(field)]);
}

QImage areaAtScale(const RecordedPicture& picture, const QImage& photograph,
                   const DrawingStyle& style, int scale) {
    // A 400×300 area at scale 2 gives an 800×600 image whose device pixel ratio lets the painter
    // work in area coordinates.
    QImage image(picture.size * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(style.background);
    QPainter painter(&image);
    // At scale 1 antialiasing stays off, so the result matches the window's own pixels.
    painter.setRenderHint(QPainter::Antialiasing, scale > 1);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // No progress is passed, so the painting always runs to its end.
    paintRecordedArea(painter, picture, photograph, style);
    return image;
}

} // namespace dorvanel
