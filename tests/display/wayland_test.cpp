// The built program on a real Wayland compositor, with no X server: sway on its headless
// backend, clicked through wayvnc and looked at with grim.
#include "child_process.h"
#include "first_step.h"
#include "fixed_clock.h"
#include "form_window.h"
#include "movie_expectations.h"
#include "pixels.h"
#include "poll.h"
#include "processor_time.h"
#include "program.h"
#include "qt_conversions.h"
#include "replayed_run.h"
#include "test_facts.h"
#include "wayland_session.h"
#include "window_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <chrono>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <unistd.h>

// Sizes and rectangles in the failure messages, as numbers.
inline void PrintTo(const QSize& size, std::ostream* out) {
    *out << size.width() << " x " << size.height();
}

namespace dorvanel {
namespace {

using namespace std::chrono_literals;
// A run takes about half a second, more on a loaded machine, and the longest test makes four;
// these bound a wait for a state that should come, so that a fault fails rather than hangs.
constexpr auto kRunPatience = 120s;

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
                                                  withFixedClock(session.clientEnvironment()));
        const auto found = session.findWindow(kAppId, 20s);
        ASSERT_TRUE(found) << "no window: " << program_->errorOutput();
        window_ = *found;
    }

    // The window once its first frame is on the screen: one commit shows the whole window, so
    // once the second field's text shows, so does the rest. A null image if it never does.
    QImage captureFirstFrame(WaylandSession& session, double scale = 1.0) {
        const QRect field = fieldRect(kDorvanelWindow.fields[1]);
        const QRect scaled(field.topLeft() * scale, field.size() * scale);
        QImage shown;
        const bool drawn = pollUntil(
            [&] {
                shown = session.capture(window_);
                return !shown.isNull() && yellowPixels(shown, scaled & shown.rect()) > 0;
            },
            kRunPatience, 50ms);
        return drawn ? shown : QImage();
    }

    // The window once it shows what the replayed run drew: once the run has ended. A null image
    // if it never does.
    QImage captureWhenLike(WaylandSession& session, const ReplayedRun& replayed) {
        QImage shown;
        const bool like = pollUntil(
            [&] {
                shown = session.capture(window_);
                return pixelsUnlikeReplay(shown, replayed) == 0;
            },
            kRunPatience, 200ms);
        return like ? shown : QImage();
    }

    // The text of the focused field, copied out as a user would, once it reads `expected`.
    std::string focusedFieldText(WaylandSession& session, const std::string& expected) {
        std::string text;
        (void)pollUntil(
            [&] {
                EXPECT_TRUE(session.press({keysym::kControl, keysym::kA}));
                EXPECT_TRUE(session.press({keysym::kControl, keysym::kC}));
                text = session.clipboardText().value_or("");
                return text == expected;
            },
            kRunPatience, 200ms);
        return text;
    }

    // Closes the window as a user does, and the program ends well.
    void expectClosesCleanly(WaylandSession& session) {
        EXPECT_TRUE(session.pressCloseKey());
        const auto status = program_->waitForExit(kRunPatience);
        ASSERT_TRUE(status) << "still running after a close request";
        EXPECT_TRUE(exitedWithZero(status)) << program_->errorOutput();
    }

    std::unique_ptr<ChildProcess> program_;
    QRect window_;
};

TEST_F(WaylandTest, TheWindowMapsAtItsSizeWithThePictureUnscaledAndClosesWhenAsked) {
    WaylandSession session;
    ASSERT_NO_FATAL_FAILURE(startProgram(session));
    EXPECT_EQ(window_.size(), clientSize(kDorvanelWindow));

    const QImage picture(kDorvanelWindow.picture);
    const QImage shown = captureFirstFrame(session);
    ASSERT_EQ(shown.size(), clientSize(kDorvanelWindow)) << "the window never showed";
    EXPECT_EQ(pixelsUnlike(shown, picture, fieldsRegion()), 0)
        << "pixels outside the fields that are not the picture's";

    ASSERT_NO_FATAL_FAILURE(expectClosesCleanly(session));
    EXPECT_TRUE(session.windowGone(kAppId));
}

TEST_F(WaylandTest, AClickDrawsTheRunAndLeavesTheFieldsRewritten) {
    WaylandSession session;
    ASSERT_NO_FATAL_FAILURE(startProgram(session));
    const QImage picture(kDorvanelWindow.picture);
    ASSERT_FALSE(captureFirstFrame(session).isNull()) << "the second field shows no text at first";

    const ReplayedRun replayed = replayRun();
    ASSERT_TRUE(replayed.failure.empty()) << replayed.failure;
    ASSERT_TRUE(session.click(window_.topLeft() + kClickPoint));
    ASSERT_TRUE(session.movePointerAway());
    // The run's last drawings are on the screen: what the handler drew, pixel for pixel, the time
    // and the date it printed included.
    const QImage after = captureWhenLike(session, replayed);
    ASSERT_FALSE(after.isNull()) << pixelsUnlikeReplay(session.capture(window_), replayed)
                                 << " pixels unlike the replayed run's";

    // The first step's flat ellipse lies on (849, 528); a whole run covers much of the area.
    EXPECT_GT(pixelsUnlike(after, picture, fieldsRegion()), 20000);
    EXPECT_NE(after.pixel(849, 528), picture.pixel(849, 528));
    // "dorvanel" in the first field, which has the focus, instead of "nothing here"; a blank in
    // the second, which has no caret.
    EXPECT_EQ(focusedFieldText(session, "dorvanel"), "dorvanel");
    EXPECT_EQ(yellowPixels(after, fieldRect(kDorvanelWindow.fields[1])), 0)
        << "the second field is not blank";

    ASSERT_NO_FATAL_FAILURE(expectClosesCleanly(session));
}

// Ctrl+Shift+S, a name typed into the dialog, Enter: a movie of the run, which FFmpeg reads back
// with the window's picture as its last frame.
TEST_F(WaylandTest, AMovieMadeFromTheKeyboardDecodesToTheRun) {
    // Typed key by key: lower-case letters, digits and unshifted punctuation only.
    const QString folder = QStringLiteral("/tmp/dorvanel-movie-%1").arg(getpid());
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/run.mp4";
    WaylandSession session;
    ASSERT_NO_FATAL_FAILURE(startProgram(session));
    ASSERT_FALSE(captureFirstFrame(session).isNull());
    const ReplayedRun replayed = replayRun();
    ASSERT_TRUE(replayed.failure.empty()) << replayed.failure;
    ASSERT_TRUE(session.click(window_.topLeft() + kClickPoint));
    ASSERT_TRUE(session.movePointerAway());
    const QImage shown = captureWhenLike(session, replayed);
    ASSERT_FALSE(shown.isNull()) << "the run never ended";

    ASSERT_TRUE(session.press({keysym::kControl, keysym::kShift, keysym::kShiftedS}));
    ASSERT_TRUE(session.awaitFocus("Save Run As Movie", kRunPatience)) << "no dialog has the keys";
    ASSERT_TRUE(session.press({keysym::kControl, keysym::kA}));
    ASSERT_TRUE(session.type(path.toStdString()));
    ASSERT_TRUE(session.press({keysym::kReturn}));
    EXPECT_TRUE(pollUntil([&] { return QFileInfo::exists(path); }, 300s, 100ms))
        << "no movie written";
    // 10 s at 60 frames a second, H.264's even height.
    expectMovie(path, shown, 10 * 60, QSize(shown.width(), shown.height() + 1));
    QDir(folder).removeRecursively();

    ASSERT_NO_FATAL_FAILURE(expectClosesCleanly(session));
}

// Ctrl+Shift+C puts the window's picture on the clipboard, where another program finds it as PNG:
// the screen's picture of the window, pixel for pixel outside the fields (where a caret blinks).
TEST_F(WaylandTest, ACopiedPictureReachesAnotherProgram) {
    WaylandSession session;
    ASSERT_NO_FATAL_FAILURE(startProgram(session));
    ASSERT_FALSE(captureFirstFrame(session).isNull());
    ASSERT_TRUE(session.movePointerAway());
    const QImage shown = session.capture(window_);
    QImage copied;
    (void)pollUntil(
        [&] {
            EXPECT_TRUE(session.press({keysym::kControl, keysym::kShift, keysym::kShiftedC}));
            copied = session.clipboardPicture();
            return !copied.isNull();
        },
        kRunPatience, 200ms);
    ASSERT_EQ(copied.size(), shown.size()) << "no picture reached the clipboard";
    const int unlike = pixelsUnlike(copied, shown, fieldsRegion());
    EXPECT_EQ(unlike, 0) << "pixels of the copy unlike the screen's";
    std::printf("copied picture %dx%d: %d pixels outside the fields unlike the screen's\n",
                copied.width(), copied.height(), unlike);

    ASSERT_NO_FATAL_FAILURE(expectClosesCleanly(session));
}

// The processor time of the program's main thread from its first frame to its end, with
// `clicks` clicks made at once and the close request right after them; with a resize asked for
// once the first run has begun, the close request once the window has taken that size. Counted
// from the first frame, it leaves out the start, which costs more than a run under the sanitizers
// and varies by more than one.
struct Usage {
    double seconds = 0;
    std::optional<int> status;
};

class WaylandRunTest : public WaylandTest {
protected:
    Usage runProgram(int clicks, std::optional<QSize> resize = std::nullopt) {
        Usage usage;
        startProgram(session_);
        if (HasFatalFailure())
            return usage;
        const QImage picture(kDorvanelWindow.picture);
        // A click before the first frame may land where the window is not yet.
        EXPECT_TRUE(
            pollUntil([&] { return showsPicture(session_, window_, picture); }, kRunPatience))
            << "the window never showed its picture";
        const pid_t pid = program_->pid();
        const long long shown = mainThreadOnProcessor(pid).value_or(0);
        for (int click = 0; click < clicks; ++click)
            EXPECT_TRUE(session_.click(window_.topLeft() + kClickPoint));
        if (resize) {
            EXPECT_TRUE(
                pollUntil([&] { return showsFirstStep(session_, window_, picture); }, kRunPatience))
                << "the click started no run";
            EXPECT_TRUE(session_.askToResize(kAppId, *resize));
            EXPECT_TRUE(pollUntil(
                [&] {
                    const auto now = session_.findWindow(kAppId, 0s);
                    return now && now->size() == *resize;
                },
                kRunPatience))
                << "the window never took the size asked for";
        }
        // The main thread's time as last seen before the process ended: the rest of its end is
        // freeing memory.
        long long last = shown;
        EXPECT_TRUE(session_.pressCloseKey());
        usage.status = program_->waitForExit(
            kRunPatience, [&] { last = mainThreadOnProcessor(pid).value_or(last); });
        EXPECT_TRUE(usage.status) << "still running after a close request";
        usage.seconds = static_cast<double>(last - shown) / 1e9;
        return usage;
    }

    WaylandSession session_;
};

// A close request made during a run waits for it, and so do the clicks made before it: each
// starts its run, and then the program ends with status 0. So does a resize. What shows that the
// runs were made is the processor time they took, each a count of busy-wait additions, against one
// run's. The close goes the clicks' way, through wayvnc, so that it reaches the program after them.
TEST_F(WaylandRunTest, ACloseRequestAndClicksMadeDuringARunWaitForIt) {
    const Usage idle = runProgram(0);
    const Usage one = runProgram(1);
    ASSERT_FALSE(HasFatalFailure());
    const double run = one.seconds - idle.seconds;
    ASSERT_GT(run, 0.0);

    // A close request that overtook the clicks would leave no run or one, and a resize that took
    // effect during a run would leave its rest and the runs after it a fifth as long: some 1.6
    // runs for four clicks. The margins below the runs expected are for the machine's noise and
    // for what only a first run in a new window pays (its buffers), which "one" includes.
    struct Case {
        int clicks;
        std::optional<QSize> resize;
        double leastRuns;
    };
    const QSize narrow(200, 150);
    for (const Case c : {Case{1, {}, 0.6}, Case{4, {}, 2.0}, Case{4, narrow, 2.0}}) {
        SCOPED_TRACE(testing::Message() << c.clicks << " clicks, " << (c.resize ? "a resize, " : "")
                                        << "then a close request");
        const Usage usage = runProgram(c.clicks, c.resize);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(exitedWithZero(usage.status)) << program_->errorOutput();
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
    EXPECT_TRUE(exitedWithZero(status)) << check.errorOutput();
}

class WaylandScaleTest : public WaylandTest, public testing::WithParamInterface<double> {};

TEST_P(WaylandScaleTest, TheWindowKeepsItsSizeAndAClickDraws) {
    WaylandSession session(GetParam());
    ASSERT_NO_FATAL_FAILURE(startProgram(session));
    EXPECT_EQ(window_.size(), clientSize(kDorvanelWindow));
    const QImage before = captureFirstFrame(session, GetParam());
    ASSERT_FALSE(before.isNull()) << "the window never showed";
    EXPECT_GE(before.width(), clientSize(kDorvanelWindow).width());

    const auto changed = [&] { return pixelsUnlike(session.capture(window_), before, {}, 2); };
    const int clicks = clickUntilARunShows(
        session, window_.topLeft() + kClickPoint, [&] { return changed() > 5000; }, kRunPatience);
    EXPECT_GT(clicks, 0) << "the run changed " << changed() << " of the pixels sampled";
    if (clicks > 1)
        std::printf("a run took %d clicks\n", clicks);

    ASSERT_NO_FATAL_FAILURE(expectClosesCleanly(session));
}

INSTANTIATE_TEST_SUITE_P(Scales, WaylandScaleTest, testing::Values(1.5, 2.0),
                         [](const testing::TestParamInfo<double>& scale) {
                             return scale.param == 1.5 ? std::string("OneAndAHalf")
                                                       : std::string("Two");
                         });

} // namespace
} // namespace dorvanel
