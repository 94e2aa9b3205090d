// The built program on a real Wayland compositor, with no X server: sway on its headless
// backend, clicked through wayvnc and looked at with grim.
#include "child_process.h"
#include "form_window.h"
#include "replayed_run.h"
#include "wayland_session.h"
#include "window_settings.h"

#include <QImage>
#include <chrono>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <sys/wait.h>
#include <thread>

// Sizes and rectangles in the failure messages, as numbers.
inline void PrintTo(const QSize& size, std::ostream* out) {
    *out << size.width() << " x " << size.height();
}

namespace dorvanel {
namespace {

using namespace std::chrono_literals;
constexpr const char* kAppId = "dorvanel";
// A run takes some ten seconds in the sanitizer build, and the longest test makes four.
constexpr auto kRunPatience = 300s;

bool insideAField(QPoint at) {
    return fieldRect(kDorvanelWindow.fields[0]).contains(at) ||
           fieldRect(kDorvanelWindow.fields[1]).contains(at);
}

// Pixels of the window, outside the fields, that differ from the picture.
int changedPixels(const QImage& shown, const QImage& picture) {
    int changed = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            changed += !insideAField({x, y}) && shown.pixel(x, y) != picture.pixel(x, y);
    return changed;
}

bool isYellowish(QRgb colour) {
    return qRed(colour) > 128 && qGreen(colour) > 128 && qBlue(colour) < 96;
}

int yellowPixels(const QImage& shown, QRect area) {
    int yellow = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            yellow += isYellowish(shown.pixel(x, y));
    return yellow;
}

class WaylandTest : public testing::Test {
protected:
    void startProgram(WaylandSession& session) {
        ASSERT_TRUE(session.failure().empty()) << session.failure();
        program_ = std::make_unique<ChildProcess>(DORVANEL_EXECUTABLE, std::vector<std::string>{},
                                                  session.clientEnvironment());
        const auto found = session.findWindow(kAppId, 20s);
        ASSERT_TRUE(found) << "no window: " << program_->errorOutput();
        window_ = *found;
    }

    QImage captureWhenStill(WaylandSession& session, const QImage& before) {
        return dorvanel::captureWhenStill([&] { return session.capture(window_); }, before,
                                          kRunPatience);
    }

    std::optional<int> closeAndWait(WaylandSession& session) {
        EXPECT_TRUE(session.askToClose(kAppId));
        return program_->waitForExit(kRunPatience);
    }

    std::unique_ptr<ChildProcess> program_;
    QRect window_;
};

TEST_F(WaylandTest, TheWindowMapsAtItsSizeWithThePictureUnscaledAndClosesWhenAsked) {
    WaylandSession session;
    ASSERT_NO_FATAL_FAILURE(startProgram(session));
    EXPECT_EQ(window_.size(), clientSize(kDorvanelWindow));

    const QImage picture(":/night.jpg");
    int changed = -1;
    for (int attempt = 0; attempt < 100 && changed != 0; ++attempt) {
        const QImage shown = session.capture(window_);
        ASSERT_EQ(shown.size(), clientSize(kDorvanelWindow))
            << "grim took no picture of the window";
        changed = changedPixels(shown, picture);
        if (changed != 0)
            std::this_thread::sleep_for(50ms);
    }
    EXPECT_EQ(changed, 0) << "pixels outside the fields that are not the picture's";

    const auto status = closeAndWait(session);
    ASSERT_TRUE(status) << "still running after a close request";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << program_->errorOutput();
    EXPECT_TRUE(session.windowGone(kAppId));
}

TEST_F(WaylandTest, AClickDrawsTheRunAndLeavesTheFieldsRewritten) {
    WaylandSession session;
    ASSERT_NO_FATAL_FAILURE(startProgram(session));
    const QImage picture(":/night.jpg");
    std::this_thread::sleep_for(500ms); // the first frame
    const QImage before = session.capture(window_);
    ASSERT_GT(yellowPixels(before, fieldRect(kDorvanelWindow.fields[1])), 0)
        << "the second field shows no text at first";

    ASSERT_TRUE(session.click(window_.topLeft() + QPoint(500, 400)));
    ASSERT_TRUE(session.movePointerAway());
    const QImage after = captureWhenStill(session, before);
    ASSERT_FALSE(after.isNull()) << "the run never ended";

    // The first step's flat ellipse lies on (849, 528); a whole run covers much of the area.
    EXPECT_GT(changedPixels(after, picture), 20000);
    // The run's last drawings are on the screen: what the handler drew, pixel for pixel.
    const ReplayedRun replayed = replayRun(DORVANEL_REPLAY);
    ASSERT_TRUE(replayed.failure.empty()) << replayed.failure;
    EXPECT_EQ(pixelsUnlikeReplay(after, replayed), 0);
    EXPECT_NE(after.pixel(849, 528), picture.pixel(849, 528));
    // "dorvanel" in the first field instead of "nothing here", a blank in the second.
    const QRect text1 = fieldRect(kDorvanelWindow.fields[0]).adjusted(1, 1, -1, -1);
    EXPECT_GT(yellowPixels(after, text1), 0);
    EXPECT_NE(after.copy(text1), before.copy(text1));
    EXPECT_EQ(yellowPixels(after, fieldRect(kDorvanelWindow.fields[1])), 0)
        << "the second field is not blank";

    const auto status = closeAndWait(session);
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << program_->errorOutput();
}

// The processor time of the program from start to close, with `clicks` clicks made at once and
// the close request right after them, or once its runs have ended.
struct Usage {
    double seconds = 0;
    int status = -1;
};

class WaylandRunTest : public WaylandTest {
protected:
    Usage runProgram(int clicks, bool closeDuringRun) {
        Usage usage;
        startProgram(session_);
        if (HasFatalFailure())
            return usage;
        std::this_thread::sleep_for(500ms);
        const QImage before = session_.capture(window_);
        for (int click = 0; click < clicks; ++click)
            EXPECT_TRUE(session_.click(window_.topLeft() + QPoint(500, 400)));
        if (clicks > 0 && !closeDuringRun) {
            EXPECT_FALSE(captureWhenStill(session_, before).isNull()) << "the run never ended";
        }
        const auto status = closeAndWait(session_);
        EXPECT_TRUE(status) << "still running after a close request";
        usage.status = status.value_or(-1);
        usage.seconds = program_->cpuSeconds();
        return usage;
    }

    WaylandSession session_;
};

// A close request made during a run waits for it, and so do the clicks made before it: each
// starts its run, and then the program ends with status 0. What shows that the runs were made is
// the processor time they took, each a count of busy-wait additions, against one run's.
TEST_F(WaylandRunTest, ACloseRequestAndClicksMadeDuringARunWaitForIt) {
    const Usage idle = runProgram(0, false);
    const Usage one = runProgram(1, false);
    ASSERT_FALSE(HasFatalFailure());
    const double run = one.seconds - idle.seconds;
    ASSERT_GT(run, 0.0);

    // A close request that overtook the clicks would leave no run or one; the margins below the
    // runs expected are for the machine's noise.
    struct Case {
        int clicks;
        double leastRuns;
    };
    for (const Case c : {Case{1, 0.6}, Case{4, 2.5}}) {
        SCOPED_TRACE(testing::Message() << c.clicks << " clicks, then a close request");
        const Usage usage = runProgram(c.clicks, true);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(WIFEXITED(usage.status) && WEXITSTATUS(usage.status) == 0)
            << program_->errorOutput();
        EXPECT_GE((usage.seconds - idle.seconds) / run, c.leastRuns)
            << "processor time of one run: " << run << " s";
    }
}

// On a screen of higher density the window keeps its size in its own units, and a click draws.
// The accessibility tree does not depend on the display protocol; here it is read on Wayland.
TEST_F(WaylandTest, AScreenReaderFindsTheWindowAndItsFields) {
    WaylandSession session;
    ASSERT_TRUE(session.failure().empty()) << session.failure();
    ChildProcess check(
        "dbus-run-session",
        {"--", "bash", DORVANEL_ACCESSIBILITY_TEST, DORVANEL_EXECUTABLE, "--opened-only"},
        session.clientEnvironment());
    const auto status = check.waitForExit(120s);
    ASSERT_TRUE(status) << "the check did not end";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << check.errorOutput();
}

class WaylandScaleTest : public WaylandTest, public testing::WithParamInterface<double> {};

TEST_P(WaylandScaleTest, TheWindowKeepsItsSizeAndAClickDraws) {
    WaylandSession session(GetParam());
    ASSERT_NO_FATAL_FAILURE(startProgram(session));
    EXPECT_EQ(window_.size(), clientSize(kDorvanelWindow));
    std::this_thread::sleep_for(500ms);
    const QImage before = session.capture(window_);
    ASSERT_FALSE(before.isNull());
    EXPECT_GE(before.width(), clientSize(kDorvanelWindow).width());

    ASSERT_TRUE(session.click(window_.topLeft() + QPoint(500, 400)));
    const QImage after = captureWhenStill(session, before);
    ASSERT_FALSE(after.isNull()) << "the run never ended";
    int changed = 0;
    for (int y = 0; y < after.height(); y += 2)
        for (int x = 0; x < after.width(); x += 2)
            changed += after.pixel(x, y) != before.pixel(x, y);
    EXPECT_GT(changed, 5000);

    const auto status = closeAndWait(session);
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << program_->errorOutput();
}

INSTANTIATE_TEST_SUITE_P(Scales, WaylandScaleTest, testing::Values(1.5, 2.0),
                         [](const testing::TestParamInfo<double>& scale) {
                             return scale.param == 1.5 ? std::string("OneAndAHalf")
                                                       : std::string("Two");
                         });

} // namespace
} // namespace dorvanel
