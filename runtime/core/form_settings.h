#pragma once

#include "form.h"

#include <array>

namespace dorvanel {

// Stored sizes and positions are in twips, 1/1440 inch: 15 of them make a pixel at 96 dpi.
inline constexpr int kTwipsPerPixel = 15;

// A rectangle in one unit; the unit is part of the type, so that twips never pass for pixels.
template <typename Unit>
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

using TwipRect = Rect<struct Twips>;
using PixelRect = Rect<struct Pixels>;

[[nodiscard]] constexpr int toPixels(int twips) noexcept {
    return twips / kTwipsPerPixel;
}

[[nodiscard]] constexpr PixelRect toPixels(TwipRect rect) noexcept {
    return {toPixels(rect.left), toPixels(rect.top), toPixels(rect.width), toPixels(rect.height)};
}

struct FontSettings {
    const char* family; // a fontconfig name or generic family
    double pointSize;
    int weight;       // 400 is normal
    int characterSet; // stored only: 0, the Western one, and Qt's fonts are Unicode
    bool italic;
    bool underline;
    bool strikeOut;
};

// Where the window goes when it is first shown. Stored only: the window goes where the desktop
// puts it, which is what the stored WindowsDefault asks for.
enum class StartUpPosition { Manual = 0, CenterOwner = 1, CenterScreen = 2, WindowsDefault = 3 };

struct TextFieldSettings {
    const char* name;
    const char* accessibleName; // what a screen reader calls it
    const char* accessibleDescription;
    TwipRect bounds;
    const char* text;
    int tabIndex;
    ColourValue background;
    ColourValue foreground;
    bool flatBorder;
};

// A window as it is stored in the executable: everything it is made from, as data.
struct FormSettings {
    const char* name;
    const char* caption;
    const char* accessibleDescription;
    ColourValue background;
    ColourValue textColour;          // the colour of printed text
    int penWidth;                    // pixels, the unit of the drawing area
    const char* picture;             // a resource path
    const char* icon;                // a resource path
    const char* linkTopic;           // stored only: of no use to this program
    TwipRect client;                 // the left and top are stored only: see startUpPosition
    FontSettings font;               // the window's, and so the printed text's
    FontSettings fieldFont;          // the fields store none of their own
    StartUpPosition startUpPosition; // stored only
    std::array<TextFieldSettings, 2> fields;
};

} // namespace dorvanel
