#include "qt_conversions.h"

#include <cstdint>

namespace dorvanel {

QColor toQColor(ColourValue value) {
    // -1, the colour of a place outside the area, draws as white: only the low 24 bits count.
    const auto bits = static_cast<std::uint32_t>(value);
    return {static_cast<int>(bits & 0xFF), static_cast<int>(bits >> 8 & 0xFF),
            static_cast<int>(bits >> 16 & 0xFF)};
}

ColourValue toColourValue(QRgb rgb) {
    return static_cast<ColourValue>(qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16);
}

QFont toQFont(const FontSettings& settings) {
    QFont font(QString::fromUtf8(settings.family));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(settings.pointSize);
    font.setWeight(static_cast<QFont::Weight>(settings.weight));
    font.setItalic(settings.italic);
    font.setUnderline(settings.underline);
    font.setStrikeOut(settings.strikeOut);
    return font;
}

QSize clientSize(const FormSettings& settings) {
    return {toPixels(settings.client.width), toPixels(settings.client.height)};
}

QRect fieldRect(const TextFieldSettings& settings) {
    const PixelRect bounds = toPixels(settings.bounds);
    return {bounds.left, bounds.top, bounds.width, bounds.height};
}

DrawingSurface::Style drawingStyle(const FormSettings& settings) {
    return {toQColor(settings.background), toQColor(settings.textColour), settings.penWidth,
            toQFont(settings.font)};
}

} // namespace dorvanel
