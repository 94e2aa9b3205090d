// The start entry when there is no display to show the window on: one line under the program's
// own name, then status 1.
#include "start.h"
#include "window_settings.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace dorvanel {
namespace {

[[noreturn]] void startWithoutDisplay(const char* name) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    const ProjectDescription project{
        .startUpForm = kDorvanelWindow,
        .click = nullptr,
        .applicationName = name,
        .organisationName = "none",
        .version = "1.00",
        .summary = "",
        .desktopFileName = name,
        .translationsFolder = "",
        .options = {},
        .windowHelp = {},
        .addToWindow = nullptr,
    };
    char program[] = "start_test";
    char* argv[] = {program, nullptr};
    int argc = 1;
    std::exit(start(argc, argv, project));
}

TEST(StartDeathTest, NoDisplayIsSaidUnderTheProgramsOwnName) {
    EXPECT_EXIT(startWithoutDisplay("elsewhere"), testing::ExitedWithCode(1),
                "^elsewhere: no display to show the window on");
}

} // namespace
} // namespace dorvanel
