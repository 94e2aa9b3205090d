#pragma once

#include "form_settings.h"

#include <QLineEdit>

namespace dorvanel {

// Where the field stands on its window, in pixels.
[[nodiscard]] QRect fieldRect(const TextFieldSettings& settings);

// A single-line text field made from its stored settings: its colours, and a flat one-pixel
// border when asked for.
class TextBox final : public QLineEdit {
public:
    TextBox(const TextFieldSettings& settings, const QFont& font, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool flatBorder_;
};

} // namespace dorvanel
