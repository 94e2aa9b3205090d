#include "field_looks.h"

#include "qt_conversions.h"
#include "text_field_widget.h"

namespace dorvanel {

namespace {

QImage lookOf(TextFieldWidget& field, const QString& text, qreal pixelRatio) {
    field.QLineEdit::setText(text);
    QImage look(field.size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    look.setDevicePixelRatio(pixelRatio);
    look.fill(Qt::transparent);
    field.render(&look);
    return look;
}

} // namespace

FieldLooks::FieldLooks(const FormSettings& settings, const RecordedRun& run, qreal pixelRatio) {
    for (int index = 0; index < 2; ++index) {
        const TextFieldSettings& fieldSettings = settings.fields[static_cast<std::size_t>(index)];
        // A field of its own, never shown: the window's field keeps its text, cursor and focus.
        TextFieldWidget field(fieldSettings, toQFont(settings.fieldFont), nullptr);
        Field& looks = fields_[static_cast<std::size_t>(index)];
        looks.rect = fieldRect(fieldSettings);
        const QString& startText = run.start().texts[static_cast<std::size_t>(index)];
        looks.looks.insert(startText, lookOf(field, startText, pixelRatio));
        for (int text = 0; text < run.textCount(); ++text) {
            if (!looks.looks.contains(run.text(text)))
                looks.looks.insert(run.text(text), lookOf(field, run.text(text), pixelRatio));
        }
    }
}

void FieldLooks::draw(QPainter& painter, int field, const QString& text) const {
    const Field& looks = fields_[static_cast<std::size_t>(field)];
    painter.drawImage(looks.rect.topLeft(), looks.looks.value(text));
}

} // namespace dorvanel
