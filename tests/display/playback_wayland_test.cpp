// Runs watched slowly on a real Wayland compositor, with no X server: sway on its headless
// backend, driven through wayvnc and looked at with grim. Slow motion from the keys, and the
// screensaver over the whole output.
#include "child_process.h"
#include "drawing_surface.h"
#include "fixed_clock.h"
#include "pixels.h"
#include "poll.h"
#include "qt_conversions.h"
#include "replayed_run.h"
#include "test_facts.h"
#include "wayland_session.h"
#include "window_settings.h"

#include <QImage>
#include <QTemporaryDir>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace dorvanel {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
// The bound on waiting for a poll to succeed or for the program to end, except where a window is
// looked for.
constexpr auto kPatience = 120s;

// Each test gets its own session, a settings folder of its own, and at most one program started
// into that session, whose window rectangle is kept for captures and clicks.
class PlaybackWaylandTest : public testing::Test {
protected:
    // Asserts inside this void helper return only from it, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE. The session is checked first so that a session that never came up
    // is reported as such, not as a missing window. XDG_CONFIG_HOME points into the temporary
    // folder, so no settings carry over from one test to the next.
    void start(std::vector<std::string> arguments = {}) {
        ASSERT_TRUE(session_.failure().empty()) << session_.failure();
        std::vector<std::string> environment = session_.clientEnvironment();
        environment.push_back("XDG_CONFIG_HOME=" + settings_.path().toStdString());
        program_ = std::make_unique<ChildProcess>(DORVANEL_EXECUTABLE, std::move(arguments),
                                                  withFixedClock(environment));
        const auto found = session_.findWindow(kAppId, 20s);
        ASSERT_TRUE(found) << "no window: " << program_->errorOutput();
        window_ = *found;
    }

    // Pixels of the drawing area that runs have changed, outside the fields; -1 before the
    // window's first frame.
    [[nodiscard]] int drawn() {
        const QImage shown = session_.capture(window_);
        if (shown.isNull())
            return -1;
        // 0 means the window still shows the untouched picture outside the fields; any positive
        // count is drawing.
        return pixelsUnlike(shown, QImage(kDorvanelWindow.picture), fieldsRegion());
    }

    void expectEndsWith(int code) {
        // The assert returns early from a program still running, so the exit code is checked only
        // on one that ended.
        const auto status = program_->waitForExit(kPatience);
        ASSERT_TRUE(status) << "still running";
        EXPECT_TRUE(exitedWith(status, code)) << statusText(status) << program_->errorOutput();
    }

    WaylandSession session_;
    QTemporaryDir settings_;
    std::unique_ptr<ChildProcess> program_;
    QRect window_;
};

TEST_F(PlaybackWaylandTest, WithSlowMotionOnARunIsSeenDrawnOverTimeAndEndsAsTheReplayDrawsIt) {
    ASSERT_NO_FATAL_FAILURE(start());
    // Waiting for exactly 0 makes sure the untouched picture was on screen before any key is sent;
    // -1 (no frame yet) does not count.
    ASSERT_TRUE(pollUntil([&] { return drawn() == 0; }, kPatience, 50ms)) << "no first frame";
    const ReplayedRun replayed = replayRun();
    ASSERT_TRUE(replayed.failure.empty()) << replayed.failure;
    const auto unlikeReplay = [&] {
        return pixelsUnlikeReplay(session_.capture(window_), replayed);
    };
    ASSERT_TRUE(session_.press({keysym::kControl, keysym::kM}));
    ASSERT_TRUE(session_.click(window_.topLeft() + kClickPoint));
    ASSERT_TRUE(session_.movePointerAway());

    // The lambda stores each count, so partly holds the one that ended the poll: the run at first
    // sight.
    int partly = 0;
    ASSERT_TRUE(pollUntil([&] { return (partly = drawn()) > 0; }, kPatience, 50ms))
        << "the run never showed";
    const auto firstSeen = Clock::now();
    // Right after that first sight, the window must still differ from the replay's end; otherwise
    // the run appeared whole.
    EXPECT_GT(unlikeReplay(), 0) << "the whole run showed at once";
    // Growth by more than 1000 pixels beyond the first sight shows the run being drawn further
    // over time.
    EXPECT_TRUE(pollUntil([&] { return drawn() > partly + 1000; }, kPatience, 100ms))
        << "the run was not seen drawn further";
    ASSERT_TRUE(pollUntil([&] { return unlikeReplay() == 0; }, kPatience, 200ms))
        << unlikeReplay() << " pixels unlike the replay's";
    EXPECT_GE(Clock::now() - firstSeen, 5s) << "a ten-second playback was over in less than five";
    // Kept so that a restart can be seen: with whole at 40000, say, the poll below waits for fewer
    // than 20000 drawn pixels.
    const int whole = drawn();

    // Ctrl+R plays it again; a click during that playback runs anew, from the first run's end.
    ASSERT_TRUE(session_.press({keysym::kControl, keysym::kR}));
    ASSERT_TRUE(pollUntil([&] { return drawn() < whole / 2; }, kPatience, 50ms))
        << "Ctrl+R did not play the run again";
    ASSERT_TRUE(session_.click(window_.topLeft() + kClickPoint));
    ASSERT_TRUE(session_.movePointerAway());
    // The new run draws from the first run's end, so the window moves more than 1000 pixels away
    // from the first replay's picture.
    EXPECT_TRUE(pollUntil([&] { return unlikeReplay() > 1000; }, kPatience, 200ms))
        << "the click during the playback did not run";

    ASSERT_TRUE(session_.pressCloseKey());
    expectEndsWith(0);
}

TEST_F(PlaybackWaylandTest, TheScreensaverFillsTheOutputAndAKeyEndsIt) {
    ASSERT_NO_FATAL_FAILURE(start({"--screensaver"}));
    const QSize output(1600, 1200); // the session's
    // The window is looked up again on each pass, because going full screen changes its size after
    // it has mapped.
    ASSERT_TRUE(
        pollUntil([&] { return (window_ = *session_.findWindow(kAppId, 20s)).size() == output; },
                  kPatience, 100ms))
        << "not full screen: " << window_.width() << " x " << window_.height();
    const QImage covering = pictureCovering(QImage(kDorvanelWindow.picture), output)
                                .convertToFormat(QImage::Format_RGB32);
    // With 4 passed to pixelsUnlike, the count comes from fewer samples than pixels; 1600 × 1200 /
    // 16 gives 120000. A failed capture counts as every sample unlike.
    const int samples = output.width() * output.height() / 16;
    const auto unlike = [&] {
        const QImage shown = session_.capture(window_);
        return shown.isNull() ? samples : pixelsUnlike(shown, covering, fieldsRegion(), 4);
    };
    // Under half unlike means the photograph covers most of the output, while leaving room for
    // drawings on it.
    EXPECT_TRUE(pollUntil([&] { return unlike() < samples / 2; }, kPatience, 100ms))
        << "the photograph does not cover the output: " << unlike() << " of " << samples;
    const int covered = unlike();
    // More than 100 samples beyond the covered baseline show that a run drew over the photograph.
    EXPECT_TRUE(pollUntil([&] { return unlike() > covered + 100; }, kPatience, 100ms))
        << "no run drawn: " << program_->errorOutput();

    ASSERT_TRUE(session_.press({keysym::kSpace}));
    expectEndsWith(0);
}

// Wayland has no windows of other programs to draw into.
TEST_F(PlaybackWaylandTest, DrawingIntoAnotherWindowIsRefusedInOneLine) {
    // No start() here: the program is expected to end without showing a window, so only the
    // session is checked.
    ASSERT_TRUE(session_.failure().empty()) << session_.failure();
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--root"}, std::vector<std::string>{"--window-id", "0x2a"}}) {
        SCOPED_TRACE(arguments.front());
        std::vector<std::string> environment = session_.clientEnvironment();
        environment.push_back("XDG_CONFIG_HOME=" + settings_.path().toStdString());
        program_ = std::make_unique<ChildProcess>(DORVANEL_EXECUTABLE, arguments, environment);
        // Status 2 and a single line, as for an unrecognised option.
        expectEndsWith(2);
        const std::string said = program_->errorOutput();
        EXPECT_EQ(said, "dorvanel: option '" + arguments.front() +
                            "' draws into an X11 window, and this display is not X11 (try "
                            "'dorvanel --help')\n");
    }
}

} // namespace
} // namespace dorvanel
