#include "text_box.h"

#include "drawing_surface.h"

#include <QPainter>

namespace dorvanel {

namespace {

// The border of a flat field: quiet beside the yellow text, and visible on the night sky.
constexpr QRgb kBorderColour = 0xFF808080;

} // namespace

QRect fieldRect(const TextFieldSettings& settings) {
    const PixelRect bounds = toPixels(settings.bounds);
    return {bounds.left, bounds.top, bounds.width, bounds.height};
}

TextBox::TextBox(const TextFieldSettings& settings, const QFont& font, QWidget* parent)
    : QLineEdit(QString::fromUtf8(settings.text), parent), flatBorder_(settings.flatBorder) {
    setObjectName(QString::fromUtf8(settings.name));
    setAccessibleName(QString::fromUtf8(settings.accessibleName));
    setAccessibleDescription(QString::fromUtf8(settings.accessibleDescription));
    setGeometry(fieldRect(settings));
    setFont(font);
    setFrame(!flatBorder_);
    if (flatBorder_)
        setTextMargins(1, 1, 1, 1);

    QPalette colours = palette();
    for (const auto role : {QPalette::Base, QPalette::Window})
        colours.setColor(role, toQColor(settings.background));
    colours.setColor(QPalette::Text, toQColor(settings.foreground));
    setPalette(colours);
    // Opaque, so that the window never repaints what lies beneath the field.
    setAutoFillBackground(true);
}

void TextBox::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!flatBorder_)
        return;
    QPainter painter(this);
    painter.setPen(QColor::fromRgb(kBorderColour));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace dorvanel
