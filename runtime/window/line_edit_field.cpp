#include "line_edit_field.h"

namespace dorvanel {

// The animation writes the same texts at every step: only a change is worth a relayout.
void LineEditField::setText(std::string_view text) {
    const QString newText = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (newText != edit_.text())
        edit_.setText(newText);
}

} // namespace dorvanel
