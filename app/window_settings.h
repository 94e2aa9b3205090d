#pragma once

#include "form_settings.h"

namespace dorvanel {

namespace window_settings {

inline constexpr ColourValue kBlack = 0x000000;
inline constexpr ColourValue kRed = 0x0000FF;
inline constexpr ColourValue kYellow = 0x00FFFF;

inline constexpr FontSettings kSansSerif{
    .family = "Sans Serif",
    .pointSize = 9.75,
    .weight = 400,
    .characterSet = 0,
    .italic = false,
    .underline = false,
    .strikeOut = false,
};

// The fields store no font; theirs is small enough for "nothing here" to show whole.
inline constexpr FontSettings kSmallSansSerif{
    .family = "Sans Serif",
    .pointSize = 7.5,
    .weight = 400,
    .characterSet = 0,
    .italic = false,
    .underline = false,
    .strikeOut = false,
};

} // namespace window_settings

// The same photograph drawn at four times the size, for posters and print.
inline constexpr const char* kPrintPicture = ":/night-print.jpg";

// The window dorvanel as it is stored in the executable.
inline constexpr FormSettings kDorvanelWindow{
    .name = "dorvanel",
    .caption = "dorvanel",
    .accessibleDescription = "A night photograph of a clock tower. Click it to run the drawing "
                             "animation over it.",
    .background = window_settings::kBlack,
    .textColour = window_settings::kRed,
    .penWidth = 2,
    .picture = ":/night.jpg",
    .icon = ":/dorvanel.ico",
    .linkTopic = "dorvanel",
    .client = {.left = 60, .top = 345, .width = 15240, .height = 11115},
    .font = window_settings::kSansSerif,
    .fieldFont = window_settings::kSmallSansSerif,
    .startUpPosition = StartUpPosition::WindowsDefault,
    .fields = {{
        {
            .name = "Text1",
            .accessibleName = "Top-left text",
            .accessibleDescription =
                "An editable text field; the animation writes \"dorvanel\" into it.",
            .bounds = {.left = 840, .top = 480, .width = 1215, .height = 495},
            .text = "nothing here",
            .tabIndex = 0,
            .background = window_settings::kBlack,
            .foreground = window_settings::kYellow,
            .flatBorder = true,
        },
        {
            .name = "Text2",
            .accessibleName = "Bottom-right text",
            .accessibleDescription =
                "An editable text field over the date imprint; the animation blanks it.",
            .bounds = {.left = 12840, .top = 9960, .width = 1575, .height = 735},
            .text = "gone world",
            .tabIndex = 1,
            .background = window_settings::kBlack,
            .foreground = window_settings::kYellow,
            .flatBorder = true,
        },
    }},
};

// The window's size, here and only here in pixels: everything else reads it from the table.
static_assert(toPixels(kDorvanelWindow.client) == PixelRect{4, 23, 1016, 741});
static_assert(toPixels(kDorvanelWindow.fields[0].bounds) == PixelRect{56, 32, 81, 33});
static_assert(toPixels(kDorvanelWindow.fields[1].bounds) == PixelRect{856, 664, 105, 49});

} // namespace dorvanel
