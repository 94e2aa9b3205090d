/*
 * Renders ahead of time, for each of a form's text fields, an image of that field showing each
 * text a recorded run can put in it. Frames of the run can then be drawn with the field's look
 * without touching the window's own fields. Each distinct text is rendered only once, and draw
 * paints the stored image at the field's rectangle.
 */
#include "field_looks.h"

#include "qt_conversions.h"
#include "text_field_widget.h"

namespace dorvanel {

namespace {

QImage lookOf(TextFieldWidget& field, const QString& text, qreal pixelRatio) {
    // Calling QLineEdit's setText by name skips any override of it in TextFieldWidget.
    field.QLineEdit::setText(text);
    // The image is sized in device pixels: a 200 × 30 field at ratio 2 gets a 400 × 60 image,
    // which paints back at 200 × 30.
    QImage look(field.size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    look.setDevicePixelRatio(pixelRatio);
    look.fill(Qt::transparent);
    field.render(&look);
    return look;
}

// Every text the run gave a field, and the one it found there.
std::array<QStringList, 2> textsOf(const RecordedRun& run) {
    std::array<QStringList, 2> texts;
    for (std::size_t field = 0; field < texts.size(); ++field) {
        texts[field].append(run.start().texts[field]);
        for (int text = 0; text < run.textCount(); ++text)
            texts[field].append(run.text(text));
    }
    return texts;
}

} // namespace

FieldLooks::FieldLooks(const FormSettings& settings, const RecordedRun& run, qreal pixelRatio)
    : FieldLooks(settings, textsOf(run), pixelRatio) {}

FieldLooks::FieldLooks(const FormSettings& settings, const std::array<QStringList, 2>& texts,
                       qreal pixelRatio) {
    for (std::size_t index = 0; index < fields_.size(); ++index) {
        const TextFieldSettings& fieldSettings = settings.fields[index];
        // A field of its own, never shown: the window's field keeps its text, cursor and focus.
        TextFieldWidget field(fieldSettings, toQFont(settings.fieldFont), nullptr);
        Field& looks = fields_[index];
        looks.rect = fieldRect(fieldSettings);
        for (const QString& text : texts[index]) {
            if (!looks.looks.contains(text))
                looks.looks.insert(text, lookOf(field, text, pixelRatio));
        }
    }
}

void FieldLooks::draw(QPainter& painter, int field, const QString& text) const {
    const Field& looks = fields_[static_cast<std::size_t>(field)];
    // A text with no stored look gives a null image, and drawing a null image paints nothing.
    painter.drawImage(looks.rect.topLeft(), looks.looks.value(text));
}

} // namespace dorvanel
