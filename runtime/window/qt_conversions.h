#pragma once

#include "drawing_surface.h"
#include "form.h"
#include "form_settings.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>

namespace dorvanel {

// The runtime's colours and the stored settings in Qt's terms: the one place that knows both.

[[nodiscard]] QColor toQColor(ColourValue value);
[[nodiscard]] ColourValue toColourValue(QRgb rgb);

[[nodiscard]] QFont toQFont(const FontSettings& settings);

// The window's size in pixels, as its settings store it.
[[nodiscard]] QSize clientSize(const FormSettings& settings);

// Where a field stands on its window, in pixels.
[[nodiscard]] QRect fieldRect(const TextFieldSettings& settings);

// How the window's drawing surface draws: its background, text colour, pen and font.
[[nodiscard]] DrawingSurface::Style drawingStyle(const FormSettings& settings);

} // namespace dorvanel
