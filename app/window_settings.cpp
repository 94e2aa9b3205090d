/*
 * Describes the dorvanel window as stored: its names, colours, pen width, picture and icon
 * resources, client rectangle, fonts and two text fields, with compile-time checks of the pixel
 * sizes these come to.
 */
#include "window_settings.h"

namespace dorvanel {

namespace {

constexpr ColourValue kBlack = 0x000000;
constexpr ColourValue kRed = 0x0000FF;
constexpr ColourValue kYellow = 0x00FFFF;

constexpr FontSettings kSansSerif{"Sans Serif", 9.75, 400, 0, false, false, false};
// The fields store no font; theirs is small enough for "nothing here" to show whole.
constexpr FontSettings kSmallSansSerif{"Sans Serif", 7.5, 400, 0, false, false, false};

// The fields are listed in tab order, tab index 0 and then 1.
constexpr FormSettings kSettings{
    .name = "dorvanel",
    .caption = "dorvanel",
    .accessibleDescription = "A night photograph of a clock tower. Click it to run the drawing "
                             "animation over it.",
    .background = kBlack,
    .textColour = kRed,
    .penWidth = 2,
    .picture = ":/night.jpg",
    .icon = ":/dorvanel.ico",
    .linkTopic = "dorvanel",
    .client = {60, 345, 15240, 11115},
    .font = kSansSerif,
    .fieldFont = kSmallSansSerif,
    .startUpPosition = StartUpPosition::WindowsDefault,
    .fields = {{
        {"Text1",
         "Top-left text",
         "An editable text field; the animation writes \"dorvanel\" into it.",
         {840, 480, 1215, 495},
         "nothing here",
         0,
         kBlack,
         kYellow,
         true},
        {"Text2",
         "Bottom-right text",
         "An editable text field over the date imprint; the animation blanks it.",
         {12840, 9960, 1575, 735},
         "gone world",
         1,
         kBlack,
         kYellow,
         true},
    }},
};

// Each asserted value is the stored one divided by 15: for example, width 15240 gives 1016 and
// height 11115 gives 741. A changed size therefore fails the build until its assert is changed
// with it.
static_assert(toPixels(kSettings.client) == PixelRect{4, 23, 1016, 741});
static_assert(toPixels(kSettings.fields[0].bounds) == PixelRect{56, 32, 81, 33});
static_assert(toPixels(kSettings.fields[1].bounds) == PixelRect{856, 664, 105, 49});

} // namespace

const FormSettings kDorvanelWindow = kSettings;

} // namespace dorvanel
