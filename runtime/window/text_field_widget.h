#pragma once

#include "form.h"
#include "form_settings.h"

#include <QLineEdit>

namespace dorvanel {

// A text field on the window, made from its stored settings: a single-line edit with the stored
// colours, and a flat one-pixel border when asked for. The user types into it; the handler writes
// it through the TextField it also is.
class TextFieldWidget final : public QLineEdit, public TextField {
public:
    // The border of a flat field: quiet beside the yellow text, and visible on the night sky.
    static constexpr QRgb kBorderColour = 0xFF808080;

    TextFieldWidget(const TextFieldSettings& settings, const QFont& font, QWidget* parent);

    using QLineEdit::setText;
    // The handler's text, UTF-8.
    void setText(std::string_view text) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool flatBorder_;
};

} // namespace dorvanel
