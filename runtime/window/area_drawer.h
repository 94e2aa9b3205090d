#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <optional>

namespace dorvanel {

// How the drawing area's drawings look: its colours, its pen and the font of its texts.
struct DrawingStyle {
    QColor background;
    QColor text;
    int penWidth = 1;
    QFont font;
};

// Draws the drawing area's ellipses and texts on any painter, in the area's own coordinates:
// the window's surface at its pixel ratio, and a poster, a PDF page or a printed one at theirs,
// draw them alike. Its font is measured when a text first needs it: the window starts without a
// text on its area, and the measures load a font engine of their own. A drawer is used on one
// thread at a time.
class AreaDrawer {
public:
    explicit AreaDrawer(DrawingStyle style);

    [[nodiscard]] const DrawingStyle& style() const noexcept { return style_; }

    // Whether an ellipse leaves any mark on an area of the size: what lies wholly outside it is
    // not drawn.
    [[nodiscard]] bool reaches(QPointF centre, qreal horizontalRadius, qreal verticalRadius,
                               QSizeF area) const;

    // An ellipse outline with the pen; a height of 0 draws a horizontal line as wide. Gives the
    // ellipse's bounds, which the pen reaches beyond by its width.
    QRectF drawEllipse(QPainter& painter, QPointF centre, qreal horizontalRadius,
                       qreal verticalRadius, const QColor& colour) const;

    // Text in the text colour with its top-left corner at the point, and no background box.
    // Gives the text's cell.
    QRectF drawText(QPainter& painter, QPointF topLeft, const QString& text) const;

    // The font's size in pixels, and how far below a text's top its baseline lies.
    [[nodiscard]] qreal fontPixelSize() const { return measures().rawFont.pixelSize(); }
    // The family of the font the texts are drawn in, as the font names itself.
    [[nodiscard]] QString fontFamily() const { return measures().rawFont.familyName(); }
    [[nodiscard]] qreal ascent() const { return measures().metrics.ascent(); }

    // How far a line break moves down: the font's height in whole pixels.
    [[nodiscard]] int lineHeight() const { return measures().lineHeight; }

private:
    struct PlacedGlyphs {
        QGlyphRun run;
        qreal width; // the sum of the advances
    };
    [[nodiscard]] PlacedGlyphs placeGlyphs(const QString& text) const;

    struct FontMeasures {
        QFontMetricsF metrics;
        QRawFont rawFont;
        int lineHeight;
    };
    [[nodiscard]] const FontMeasures& measures() const;

    DrawingStyle style_;
    mutable std::optional<FontMeasures> measures_;
};

} // namespace dorvanel
