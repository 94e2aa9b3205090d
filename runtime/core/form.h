#pragma once

#include "dynamic_number.h"

#include <cstdint>
#include <string_view>

namespace dorvanel {

// A colour as the runtime speaks it: 0x00BBGGRR, red in the low byte.
using ColourValue = std::int32_t;

// What Point gives for a place outside the drawing area.
inline constexpr ColourValue kOutside = -1;

// A single-line text field as the click handler reaches it: its Text property, written only.
class TextField {
public:
    virtual ~TextField() = default;

    // Replaces the contents. The text is UTF-8.
    virtual void setText(std::string_view text) = 0;
};

// A window as the click handler sees it: the extent of its drawing area, its drawing methods
// and its two text fields. The window on screen and the test doubles both implement it.
class Form {
public:
    virtual ~Form() = default;

    // The drawing area's extent in its own units, read from the window at every call.
    [[nodiscard]] virtual float ScaleWidth() const = 0;
    [[nodiscard]] virtual float ScaleHeight() const = 0;

    // The colour shown at the pixel nearest (x, y), or kOutside.
    [[nodiscard]] virtual ColourValue Point(float x, float y) = 0;

    // An ellipse outline centred on (x, y). The aspect is the vertical radius over the
    // horizontal one; the radius given is the horizontal one for an aspect below 1 and the
    // vertical one above. Leaves the current position at the centre.
    virtual void Circle(float x, float y, float radius, ColourValue colour, float aspect) = 0;

    // The value's display text at the current position, then a line break: the current
    // position moves to the left edge, one line lower.
    virtual void Print(DynamicNumber value) = 0;

    [[nodiscard]] virtual TextField& Text1() = 0;
    [[nodiscard]] virtual TextField& Text2() = 0;

    // Puts what was drawn since the last call on the screen, there and then. Drawing calls may
    // wait for it, so that the calls of one animation step reach the screen together.
    virtual void present() = 0;
};

} // namespace dorvanel
