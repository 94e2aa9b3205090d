// What the user reads when Qt cannot start, from what Qt said on its way there.
#include "start_failure.h"

#include <gtest/gtest.h>

namespace dorvanel {
namespace {

// Lines as Qt writes them while failing to start; this one is the same line with no display name
// after it.
const QString kX11Refused = "qt.qpa.xcb: could not connect to display :77";
const QString kX11Unnamed = "qt.qpa.xcb: could not connect to display ";
// Wayland's refusal names no display, so the expected text takes the name from the DisplayNames
// given instead.
const QString kWaylandRefused = "Failed to create wl_display (No such file or directory)";
const QString kXcbNotLoaded = "qt.qpa.plugin: Could not load the Qt platform plugin \"xcb\" in "
                              "\"\" even though it was found.";
const QString kWaylandNotLoaded = "qt.qpa.plugin: Could not load the Qt platform plugin "
                                  "\"wayland\" in \"\" even though it was found.";
// A plugin Qt cannot find, with no display message before it: the cases expect this line and
// kFatal passed through unchanged.
const QString kNotFound =
    "qt.qpa.plugin: Could not find the Qt platform plugin \"nosuchplatform\" in \"\"";
const QString kFatal = "This application failed to start because no Qt platform plugin could "
                       "be initialized. Reinstalling the application may fix this problem.";

TEST(StartFailure, NamesTheDisplayThatWouldNotOpenOrLeavesTheExplainingToQt) {
    // displays holds the X display name first and the Wayland one second, as the expected lines
    // show: {":77", ""} yields "cannot open the display :77".
    struct Case {
        const char* name;
        DisplayNames displays;
        QStringList qtMessages;
        QStringList expected;
    };
    const Case cases[] = {
        {"no display named",
         {},
         {kX11Unnamed, kXcbNotLoaded},
         {"dorvanel: no display to show the window on (neither WAYLAND_DISPLAY nor DISPLAY is "
          "set)"}},
        {"an X display that will not open",
         {":77", ""},
         {kX11Refused, kXcbNotLoaded},
         {"dorvanel: cannot open the display :77"}},
        {"a Wayland display, then X as Qt's fallback with no DISPLAY",
         {"", "nowhere"},
         {kWaylandRefused, kWaylandNotLoaded, kX11Unnamed, kXcbNotLoaded},
         {"dorvanel: cannot open the Wayland display nowhere"}},
        {"both displays",
         {":77", "nowhere"},
         {kWaylandRefused, kWaylandNotLoaded, kX11Refused, kXcbNotLoaded},
         {"dorvanel: cannot open the Wayland display nowhere",
          "dorvanel: cannot open the display :77"}},
        {"Wayland asked for, an X display named as well",
         {":0", "nowhere"},
         {kWaylandRefused, kWaylandNotLoaded},
         {"dorvanel: cannot open the Wayland display nowhere"}},
        {"X asked for on a Wayland desktop",
         {"", "wayland-1"},
         {kX11Unnamed, kXcbNotLoaded},
         {"dorvanel: cannot open an X display: DISPLAY is not set"}},
        {"a platform plugin that is not there", {":0", ""}, {kNotFound}, {kNotFound, kFatal}},
        {"a platform plugin that does not load",
         {":0", ""},
         {kXcbNotLoaded},
         {kXcbNotLoaded, kFatal}},
    };
    // SCOPED_TRACE tags each failing comparison with its case's name, since every case fails on
    // the same source line.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // kFatal is also passed in, so an expected list can end with it when the messages name no
        // display that failed.
        EXPECT_EQ(explainStartFailure("dorvanel", c.qtMessages, kFatal, c.displays), c.expected);
    }
}

} // namespace
} // namespace dorvanel
