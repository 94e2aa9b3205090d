#include "text_field_widget.h"

#include "qt_conversions.h"

#include <QPainter>

namespace dorvanel {

TextFieldWidget::TextFieldWidget(const TextFieldSettings& settings, const QFont& font,
                                 QWidget* parent)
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

// The animation writes the same texts at every step: only a change is worth a relayout.
void TextFieldWidget::setText(std::string_view text) {
    const QString newText = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (newText != QLineEdit::text())
        QLineEdit::setText(newText);
}

void TextFieldWidget::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!flatBorder_)
        return;
    QPainter painter(this);
    painter.setPen(QColor::fromRgb(kBorderColour));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace dorvanel
