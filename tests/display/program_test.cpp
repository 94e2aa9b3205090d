// The built program on a real X server: started as a user starts it, looked at with Xlib.
#include "child_process.h"
#include "fixed_clock.h"
#include "form_window.h"
#include "pixels.h"
#include "poll.h"
#include "program.h"
#include "qt_conversions.h"
#include "replayed_run.h"
#include "test_facts.h"
#include "window_settings.h"
#include "x_client.h"

#include <QImage>
#include <chrono>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace dorvanel {
namespace {

using namespace std::chrono_literals;

class DisplayTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(x_.isOpen()) << "these tests need an X server: run them under xvfb-run";
    }

    void TearDown() override {
        for (const std::string& error : x_.takeErrors())
            ADD_FAILURE() << "the X server refused a request: " << error;
    }

    XClient x_;
};

TEST_F(DisplayTest, TheProgramShowsItsWindowAndClosesWhenAsked) {
    ChildProcess program(DORVANEL_EXECUTABLE);
    const auto window = x_.findMappedWindow(kDorvanelWindow.caption, 10s);
    ASSERT_TRUE(window) << program.errorOutput();

    EXPECT_EQ(x_.size(*window), clientSize(kDorvanelWindow));
    const auto sizes = x_.iconSizes(*window);
    EXPECT_TRUE(sizes.contains({16, 16}));
    EXPECT_TRUE(sizes.contains({32, 32}));

    const QImage picture(kDorvanelWindow.picture);
    const QPoint samples[] = {
        {670, 500},
        {400, 100},
        {10, 700},
        {clientSize(kDorvanelWindow).width() - 1, clientSize(kDorvanelWindow).height() - 1}};
    const auto painted = [&] {
        for (const QPoint at : samples) {
            if (x_.pixel(*window, at) != picture.pixel(at))
                return false;
        }
        return true;
    };
    EXPECT_TRUE(pollUntil(painted, 30s, 10ms)) << "the picture never showed";

    x_.askToClose(*window);
    const auto status = program.waitForExit(30s);
    ASSERT_TRUE(status) << "still running after a close request";
    EXPECT_TRUE(exitedWithZero(status)) << program.errorOutput();
}

// Pixels of a 4-pixel grid over the window that differ from the picture.
int changedPixels(XClient& client, XClient::WindowId window, const QImage& picture) {
    return pixelsUnlike(client.capture(window), picture, {}, 4);
}

// The environment of a user whose desktop speaks the language of the locale given (as LANG names
// it), with the locale built for the tests.
std::vector<std::string> userLanguage(const std::string& locale) {
    return {"LANG=" + locale, "LANGUAGE", "LC_ALL", "LC_MESSAGES",
            std::string("LOCPATH=") + DORVANEL_TEST_LOCALES};
}

// Run in U.S. English, French and Japanese: whatever the language, the run prints as in U.S.
// English, in the same fonts (a Japanese locale would otherwise choose a CJK font for them).
class ClickedRunTest : public DisplayTest, public testing::WithParamInterface<const char*> {
protected:
    // The pointer leaves the click point: xdotool's synchronous move to where the pointer
    // already is waits for a motion that never comes.
    void TearDown() override {
        ChildProcess away("xdotool", {"mousemove", "0", "0"});
        EXPECT_TRUE(away.waitForExit(10s)) << "xdotool did not finish";
        DisplayTest::TearDown();
    }
};

TEST_P(ClickedRunTest, AMouseClickRunsTheAnimationOverThePicture) {
    ChildProcess program(DORVANEL_EXECUTABLE, {}, withFixedClock(userLanguage(GetParam())));
    const auto window = x_.findMappedWindow(kDorvanelWindow.caption, 10s);
    ASSERT_TRUE(window) << program.errorOutput();
    const QImage picture(kDorvanelWindow.picture);

    ChildProcess click("xdotool", {"mousemove", "--sync", "--window", std::to_string(*window),
                                   std::to_string(kClickPoint.x()), std::to_string(kClickPoint.y()),
                                   "click", "1"});
    ASSERT_TRUE(click.waitForExit(10s)) << "xdotool did not finish";

    // The first step's flat ellipse lies on (849, 528); a whole run covers much of the area. The
    // patience is for a loaded machine.
    EXPECT_TRUE(pollUntil([&] { return changedPixels(x_, *window, picture) >= 2000; }, 120s, 10ms))
        << "the animation did not show";
    EXPECT_NE(x_.pixel(*window, {849, 528}), picture.pixel(849, 528));
    // Once the run has ended, its last drawings are on the screen: what the handler drew, pixel
    // for pixel, the time and the date it printed included.
    const ReplayedRun replayed = replayRun();
    ASSERT_TRUE(replayed.failure.empty()) << replayed.failure;
    EXPECT_EQ(replayed.clockTexts, (std::set<std::string>{kFixedTime, kFixedDate}));
    const auto unlike = [&] { return pixelsUnlikeReplay(x_.capture(*window), replayed); };
    EXPECT_TRUE(pollUntil([&] { return unlike() == 0; }, 120s, 100ms))
        << unlike() << " pixels unlike the replay's";

    x_.askToClose(*window);
    const auto status = program.waitForExit(120s);
    ASSERT_TRUE(status) << "still running after a close request";
    EXPECT_TRUE(exitedWithZero(status)) << program.errorOutput();
}

INSTANTIATE_TEST_SUITE_P(Languages, ClickedRunTest,
                         testing::Values("en_US.UTF-8", "fr_FR.UTF-8", "ja_JP.UTF-8"),
                         [](const testing::TestParamInfo<const char*>& param) {
                             return std::string(param.param).substr(0, 5);
                         });

// A display that will not open is named in one line; a platform plugin that is not there is
// Qt's to explain, in its own lines.
TEST(NoDisplay, TheProgramSaysWhyAndEnds) {
    struct Case {
        std::vector<std::string> environment;
        const char* says;
        bool oneLine = true;
    };
    const Case cases[] = {
        {{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, "dorvanel: no display to show"},
        {{"DISPLAY=:99999", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM=xcb"},
         "dorvanel: cannot open the display :99999"},
        {{"DISPLAY", "WAYLAND_DISPLAY=/nonexistent/wayland-0", "XDG_SESSION_TYPE=wayland",
          "QT_QPA_PLATFORM"},
         "dorvanel: cannot open the Wayland display /nonexistent/wayland-0"},
        {{"DISPLAY=:99999", "WAYLAND_DISPLAY=/nonexistent/wayland-0", "QT_QPA_PLATFORM=wayland"},
         "dorvanel: cannot open the Wayland display /nonexistent/wayland-0"},
        {{"DISPLAY=:99999", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM=nosuchplatform"},
         "qt.qpa.plugin: Could not find the Qt platform plugin \"nosuchplatform\"",
         false},
    };
    // Qt's own last word, kept where Qt explains.
    const std::string qtsLastWord = "no Qt platform plugin could be initialized";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        ChildProcess program(DORVANEL_EXECUTABLE, {}, c.environment);
        const auto status = program.waitForExit(10s);
        ASSERT_TRUE(status);
        EXPECT_TRUE(exitedWith(status, 1)) << statusText(status);
        const std::string output = program.errorOutput();
        EXPECT_TRUE(output.starts_with(c.says)) << output;
        if (c.oneLine)
            EXPECT_EQ(output.find('\n'), output.size() - 1) << output;
        else
            EXPECT_NE(output.find(qtsLastWord), std::string::npos) << output;
    }
}

// --help and --version need no display; an option the program does not know is named in one line.
// The help speaks the user's language, as LANGUAGE or LANG name it, or English when the program
// does not have it; the version and a mistake stay as they are.
TEST(NoDisplay, TheCommandLineIsAnsweredAsGnuProgramsDo) {
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> language;
        int status;
        const char* out;
        const char* err;
    };
    const std::string version = std::string(kProgramName) + " " + kShownVersion + "\n";
    const std::vector<std::string> english = userLanguage("en_US.UTF-8");
    const std::vector<std::string> german{"LANGUAGE=de", "LANG", "LC_ALL", "LC_MESSAGES"};
    const Case cases[] = {
        {{"--help"}, english, 0, "Usage: dorvanel [OPTION]...\nShows a night photograph", ""},
        {{"--help"}, german, 0, "Aufruf: dorvanel [OPTION]...\nZeigt ein nächtliches Foto", ""},
        {{"--help"}, userLanguage("ja_JP.UTF-8"), 0, "使い方: dorvanel [オプション]...\n", ""},
        {{"--help"}, userLanguage("fi_FI.UTF-8"), 0, "Usage: dorvanel [OPTION]...\n", ""},
        {{"--version"}, german, 0, version.c_str(), ""},
        {{"-platform", "offscreen", "--version"}, english, 0, version.c_str(), ""},
        {{"--frobnicate"},
         german,
         2,
         "",
         "dorvanel: unrecognized option '--frobnicate' (try 'dorvanel --help')\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front() + " in " + c.language.front());
        std::vector<std::string> environment{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
        environment.insert(environment.end(), c.language.begin(), c.language.end());
        ChildProcess program(DORVANEL_EXECUTABLE, c.arguments, environment);
        const auto status = program.waitForExit(10s);
        ASSERT_TRUE(status);
        EXPECT_TRUE(exitedWith(status, c.status)) << statusText(status);
        EXPECT_TRUE(program.output().starts_with(c.out)) << program.output();
        EXPECT_EQ(program.errorOutput(), c.err);
    }
}

} // namespace
} // namespace dorvanel
