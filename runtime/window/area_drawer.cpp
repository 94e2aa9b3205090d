#include "area_drawer.h"

#include <QFontMetrics>
#include <QPen>
#include <utility>

namespace dorvanel {

AreaDrawer::AreaDrawer(DrawingStyle style) : style_(std::move(style)) {}

const AreaDrawer::FontMeasures& AreaDrawer::measures() const {
    if (!measures_)
        measures_.emplace(QFontMetricsF(style_.font), QRawFont::fromFont(style_.font),
                          QFontMetrics(style_.font).height());
    return *measures_;
}

namespace {

QRectF ellipseBounds(QPointF centre, qreal horizontalRadius, qreal verticalRadius) {
    return QRectF(centre.x() - horizontalRadius, centre.y() - verticalRadius, 2 * horizontalRadius,
                  2 * verticalRadius);
}

} // namespace

bool AreaDrawer::reaches(QPointF centre, qreal horizontalRadius, qreal verticalRadius,
                         QSizeF area) const {
    const qreal reach = style_.penWidth;
    return ellipseBounds(centre, horizontalRadius, verticalRadius)
        .adjusted(-reach, -reach, reach, reach)
        .intersects(QRectF(QPointF(0, 0), area));
}

// A painter's brush is none unless set: the outlines are never filled.
QRectF AreaDrawer::drawEllipse(QPainter& painter, QPointF centre, qreal horizontalRadius,
                               qreal verticalRadius, const QColor& colour) const {
    const QRectF bounds = ellipseBounds(centre, horizontalRadius, verticalRadius);
    painter.setPen(QPen(colour, style_.penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    if (verticalRadius == 0) {
        // The square caps keep even the tiniest flat ellipse a visible dot.
        painter.drawLine(QPointF(bounds.left(), centre.y()), QPointF(bounds.right(), centre.y()));
    } else {
        painter.drawEllipse(centre, horizontalRadius, verticalRadius);
    }
    return bounds;
}

QRectF AreaDrawer::drawText(QPainter& painter, QPointF topLeft, const QString& text) const {
    const QPointF baseline(topLeft.x(), topLeft.y() + ascent());
    const PlacedGlyphs placed = placeGlyphs(text);
    painter.setPen(style_.text);
    painter.drawGlyphRun(baseline, placed.run);
    return QRectF(topLeft, QSizeF(placed.width, measures().metrics.height()));
}

// The printed texts are numbers, times and dates, so the glyphs are placed one after another by
// their advances: the same as the shaper gives for this font, without shaping every line anew.
AreaDrawer::PlacedGlyphs AreaDrawer::placeGlyphs(const QString& text) const {
    const QRawFont& rawFont = measures().rawFont;
    const QList<quint32> glyphs = rawFont.glyphIndexesForString(text);
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    qreal x = 0;
    for (const QPointF& advance : rawFont.advancesForGlyphIndexes(glyphs)) {
        positions.append(QPointF(x, 0));
        x += advance.x();
    }
    PlacedGlyphs placed{QGlyphRun(), x};
    placed.run.setRawFont(rawFont);
    placed.run.setGlyphIndexes(glyphs);
    placed.run.setPositions(positions);
    return placed;
}

} // namespace dorvanel
