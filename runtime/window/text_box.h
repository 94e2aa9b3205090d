#pragma once

#include "form.h"
#include "form_settings.h"

#include <QLineEdit>

namespace dorvanel {

// A single-line text field made from its stored settings: its colours, a flat one-pixel border
// when asked for, and the handler's way to its Text.
class TextBox final : public QLineEdit, public TextField {
public:
    TextBox(const TextFieldSettings& settings, const QFont& font, QWidget* parent);

    void setText(std::string_view text) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool flatBorder_;
};

} // namespace dorvanel
