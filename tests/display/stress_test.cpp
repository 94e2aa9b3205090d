// The program as a user treats it, under a window manager (openbox, started here) on a large
// virtual screen, driven by xdotool: clicks during runs, closing during a run, extreme sizes,
// a huge paste, minimising and restoring, the menu and a movie made from the keyboard.
#include "child_process.h"
#include "form_window.h"
#include "movie_expectations.h"
#include "openbox.h"
#include "pixels.h"
#include "poll.h"
#include "processor_time.h"
#include "qt_conversions.h"
#include "test_facts.h"
#include "window_settings.h"
#include "x_client.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace dorvanel {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The screen in a private file of its own, for a look at what failed.
std::string keptForInspection(const QImage& screen) {
    char path[] = "/tmp/dorvanel-restored-XXXXXX.png";
    const int fd = mkstemps(path, 4);
    if (fd < 0)
        return "no file";
    close(fd);
    return screen.save(path, "PNG") ? path : "no file";
}

void serveClipboard() {
    QCoreApplication::processEvents();
}

// What the clipboard holds before a field is copied to it: a copy that never happened must not
// read as the field's text.
const QString kNotCopied = QStringLiteral("(nothing copied)");

// The most a text field keeps, as a QLineEdit's.
constexpr std::size_t kFieldCapacity = 32767;

QPoint middleOf(int field) {
    return fieldRect(kDorvanelWindow.fields[field]).center();
}

class StressTest : public OpenboxTest {
protected:
    void SetUp() override { startProgram(); }

    // Seconds until the program has handled everything sent so far: it has answered a ping,
    // which it does only from its event loop, and its main thread has then rested. The ping alone
    // does not tell: Qt answers one as it reads it, before it delivers the input read with it,
    // and on a busy machine the next ping may come in the same pass. The runs that input starts
    // begin at once, though, and keep the main thread on the processor to their end.
    double untilIdle(Clock::time_point since, std::chrono::seconds patience = 600s) {
        EXPECT_TRUE(x_.ping(window_, patience, serveClipboard)) << "the program did not answer";
        // A tenth of a moment on the processor counts as running: a thread that shares the
        // processors with busy programs still gets that much, and an idle one does not.
        const auto spell = spellBeforeARest(
            program_->pid(), {.rest = 250ms, .share = 0.1, .patience = patience, .awaitRun = false},
            serveClipboard);
        EXPECT_TRUE(spell) << "the program never rested";
        return std::chrono::duration<double>((spell ? spell->ended : Clock::now()) - since).count();
    }

    // The processor time the program's main thread spends on what `act` makes it do, in
    // seconds: a run's busy-waits are a count of additions, so unlike its time on the clock, a
    // run's processor time holds however busy the machine is.
    double processorSeconds(const std::function<void()>& act) {
        const auto before = mainThreadOnProcessor(program_->pid());
        act();
        const auto after = mainThreadOnProcessor(program_->pid());
        EXPECT_TRUE(before && after) << "the program has gone";
        return static_cast<double>(after.value_or(0) - before.value_or(0)) / 1e9;
    }

    // Until the main thread has used `seconds` more on the processor from now, or has gained
    // nothing for `stall`.
    void awaitProcessorTime(double seconds, std::chrono::milliseconds stall) {
        const auto start = mainThreadOnProcessor(program_->pid());
        auto last = start;
        auto lastGain = Clock::now();
        (void)pollUntil(
            [&] {
                const auto now = mainThreadOnProcessor(program_->pid());
                if (!start || !now)
                    return true;
                if (*now != *last)
                    lastGain = Clock::now();
                last = now;
                return static_cast<double>(*now - *start) / 1e9 >= seconds ||
                       Clock::now() - lastGain > stall;
            },
            600s, 50ms);
    }

    // The processor time of a clicked run.
    double oneRun() {
        return processorSeconds([&] {
            clickAt(kClickPoint);
            untilIdle(Clock::now());
        });
    }

    // A field's text, copied out through the clipboard as a user would, and pasted by another
    // program: xclip waits for the program's answer however long a busy machine makes it. Keys
    // that come before the window manager has given the window the focus go nowhere, so the
    // copy is made again until it reaches the clipboard; the marker, if it never does.
    std::string fieldText(int field) {
        QGuiApplication::clipboard()->setText(kNotCopied);
        const QPoint at = middleOf(field);
        std::string text;
        (void)pollUntil(
            [&] {
                clickAt(at);
                keys("ctrl+a");
                keys("ctrl+c");
                untilIdle(Clock::now());
                ChildProcess paste("xclip", {"-o", "-selection", "clipboard"});
                const auto status = paste.waitForExit(120s, serveClipboard);
                EXPECT_TRUE(exitedWithZero(status)) << "xclip: " << paste.errorOutput();
                text = paste.output();
                return text != kNotCopied.toStdString();
            },
            60s, 100ms);
        return text;
    }

    // The picture on the clipboard as another program pastes it, once there is one.
    QImage copiedPicture() {
        QImage copied;
        (void)pollUntil(
            [&] {
                ChildProcess paste("xclip", {"-o", "-selection", "clipboard", "-t", "image/png"});
                if (!exitedWithZero(paste.waitForExit(120s, serveClipboard)))
                    return false;
                copied = QImage::fromData(QByteArray::fromStdString(paste.output()), "PNG");
                return !copied.isNull();
            },
            60s, 100ms);
        return copied;
    }

    void expectClosesCleanly() {
        x_.askToClose(window_);
        const auto status = program_->waitForExit(600s);
        ASSERT_TRUE(status) << "still running after a close request";
        EXPECT_TRUE(exitedWithZero(status)) << program_->errorOutput();
    }
};

TEST_F(StressTest, ClicksDuringARunEachStartARunAfterIt) {
    const double single = oneRun();
    const double all = processorSeconds([&] {
        clickAt(kClickPoint);
        clickAt(kClickPoint, 20); // all while the first run still holds the program
        // A run may stall on a starved X server long enough to look like a rest, so the runs
        // must first have used what eight use, unless the program gains nothing for seconds on
        // end (dropped clicks); then the rest of them end.
        awaitProcessorTime(8 * single, 3s);
        untilIdle(Clock::now());
    });
    // 21 runs; dropped clicks would end it after one or two. The margin is for a noisy machine.
    EXPECT_GT(all, 8 * single) << "one run " << single << " s, all " << all << " s";
    std::printf("processor time: one run %.2f s; a run with 20 clicks made during it, and their "
                "runs: %.2f s\n",
                single, all);
    expectClosesCleanly();
}

TEST_F(StressTest, ACloseRequestDuringARunTakesEffectWhenTheRunEnds) {
    const auto runStart = Clock::now();
    clickAt(kClickPoint);
    const double single = untilIdle(runStart);
    const auto start = Clock::now();
    clickAt(kClickPoint);
    x_.askToClose(window_);
    const auto status = program_->waitForExit(120s);
    const double closedAfter = secondsSince(start);
    ASSERT_TRUE(status);
    EXPECT_TRUE(exitedWithZero(status)) << program_->errorOutput();
    EXPECT_GT(closedAfter, 0.25 * single); // it waited for the run, give or take the noise
    EXPECT_LT(closedAfter, 2 * single + 2);
    std::printf("one run %.2f s; closed %.2f s after a click and a close request\n", single,
                closedAfter);
}

TEST_F(StressTest, TinyAndMaximisedWindowsRunToTheirEnd) {
    const double full = oneRun();
    ASSERT_TRUE(xdotool({"windowsize", std::to_string(window_), "3", "3"}));
    // The window manager applies the size in its own time; the window may keep a least width.
    ASSERT_TRUE(pollUntil([&] { return x_.size(window_) != clientSize(kDorvanelWindow); }, 60s))
        << "the window manager never resized the window";
    ASSERT_TRUE(x_.ping(window_, 60s));
    const QSize tiny = x_.size(window_);
    EXPECT_LE(tiny.width(), 120) << "the window manager kept it at " << tiny.width();
    const double small = oneRun();
    EXPECT_LT(small, full) << "a narrow window makes a shorter run";

    x_.maximise(window_);
    ASSERT_TRUE(pollUntil([&] { return x_.size(window_).width() >= 2000; }, 60s))
        << "the window manager kept it at " << x_.size(window_).width();
    ASSERT_TRUE(x_.ping(window_, 60s));
    const double large = oneRun();
    EXPECT_GT(large, full) << "a wide window makes a longer run";
    std::printf("processor time of runs: %.2f s at %d wide, %.2f s at %d wide, %.2f s at %d "
                "wide\n",
                full, clientSize(kDorvanelWindow).width(), small, tiny.width(), large,
                x_.size(window_).width());
    expectClosesCleanly();
}

// A resize asked for during a run waits for it, as a close does: the run keeps the width it
// started with (its processor time shows it: a narrow window makes a much shorter run), and the
// window takes the new size once the run is over.
TEST_F(StressTest, AResizeDuringARunWaitsForIt) {
    const double full = oneRun();
    const QSize narrow(200, 150);
    const double resizedDuringIt = processorSeconds([&] {
        clickAt(kClickPoint);
        EXPECT_TRUE(xdotool({"windowsize", std::to_string(window_), std::to_string(narrow.width()),
                             std::to_string(narrow.height())}));
        untilIdle(Clock::now());
    });
    ASSERT_TRUE(pollUntil([&] { return x_.size(window_) == narrow; }, 60s))
        << "the window manager kept it at " << x_.size(window_).width();
    const double narrowRun = oneRun();
    ASSERT_LT(narrowRun, full / 4) << "a narrow run is not much shorter here";
    // A fourth: the processor time of the same run doubles when the other hardware thread of its
    // core is busy, which a loaded machine does now and then; a resize taken early in the run
    // would end it within a few of its steps.
    EXPECT_GT(resizedDuringIt, full / 4) << "the run took " << resizedDuringIt << " s: a full one "
                                         << full << " s, a narrow one " << narrowRun << " s";
    std::printf("processor time of runs: %.2f s at full width, %.2f s with a resize asked for "
                "during it, %.2f s narrow\n",
                full, resizedDuringIt, narrowRun);
    expectClosesCleanly();
}

// The field keeps as much of a paste as it can hold; the test's own 100,000 x's would read longer.
TEST_F(StressTest, AHugePasteNeitherCrashesNorSlowsTheNextRun) {
    const double before = oneRun();
    QGuiApplication::clipboard()->setText(QString(100'000, QLatin1Char('x')));
    clickAt(middleOf(0));
    keys("ctrl+a");
    keys("ctrl+v");
    untilIdle(Clock::now());
    const std::string pasted = fieldText(0);
    EXPECT_EQ(pasted.size(), kFieldCapacity) << "the paste did not arrive whole";
    EXPECT_EQ(pasted.find_first_not_of('x'), std::string::npos)
        << "the field holds " << pasted.substr(0, 40) << "...";
    const double after = oneRun();
    EXPECT_LT(after, 2 * before + 0.5) << "before " << before << " s, after " << after << " s";
    std::printf("a run before the paste %.2f s, after it %.2f s\n", before, after);
    EXPECT_EQ(fieldText(0), "dorvanel");
    expectClosesCleanly();
}

TEST_F(StressTest, MinimisingAndRestoringKeepsTheTextsAndBringsThePictureBack) {
    oneRun();
    const QImage picture(kDorvanelWindow.picture);
    ASSERT_TRUE(xdotool({"windowminimize", "--sync", std::to_string(window_)}));
    ASSERT_TRUE(xdotool({"windowactivate", "--sync", std::to_string(window_)}));
    untilIdle(Clock::now());
    QImage shown;
    int drawn = 0;
    const auto restored = [&] {
        shown = x_.capture(window_);
        drawn = pixelsUnlike(shown, picture, fieldsRegion(), 4);
        return drawn == 0;
    };
    EXPECT_TRUE(pollUntil(restored, 60s, 50ms))
        << drawn << " drawn pixels are still on the screen after the repaint; it is kept in "
        << keptForInspection(shown);
    EXPECT_EQ(fieldText(0), "dorvanel");
    EXPECT_EQ(fieldText(1), " ");
    expectClosesCleanly();
}

// F5 runs as a click does; a right click opens the menu instead, and runs nothing.
TEST_F(StressTest, F5RunsAndARightClickOpensTheMenuInstead) {
    x_.watchMaps();
    clickAt(kClickPoint, 1, 3);
    EXPECT_TRUE(x_.nextMappedWindow(60s)) << "no menu opened";
    ASSERT_TRUE(xdotool({"key", "Escape"})); // to the menu, which holds the keyboard
    untilIdle(Clock::now());
    EXPECT_EQ(fieldText(0), "nothing here") << "the right click ran";
    keys("F5");
    untilIdle(Clock::now());
    EXPECT_EQ(fieldText(0), "dorvanel") << "F5 ran nothing";
    expectClosesCleanly();
}

// Ctrl+Shift+C puts the window's picture on the clipboard, where another program finds it as
// PNG: the screen's picture of the window, pixel for pixel outside the fields (where a caret
// blinks).
TEST_F(StressTest, ACopiedPictureIsWhatTheScreenShows) {
    oneRun();
    keys("ctrl+shift+c");
    untilIdle(Clock::now());
    const QImage copied = copiedPicture();
    const QImage shown = x_.capture(window_);
    ASSERT_EQ(copied.size(), shown.size()) << "no picture reached the clipboard";
    const int unlike = pixelsUnlike(copied, shown, fieldsRegion());
    EXPECT_EQ(unlike, 0) << "pixels of the copy unlike the screen's";
    std::printf("copied picture %dx%d: %d pixels outside the fields unlike the screen's\n",
                copied.width(), copied.height(), unlike);
    expectClosesCleanly();
}

// Openbox has no compositor: as the menu closes, its area is repainted with the picture, a hole in
// the drawings. Copy Picture chosen from a menu opened over the drawings still copies them.
TEST_F(StressTest, CopyPictureFromTheMenuKeepsTheDrawingsUnderIt) {
    oneRun();
    const QImage before = x_.capture(window_);
    x_.watchMaps();
    clickAt({760, 600}, 1, 3); // over the run's ellipses
    ASSERT_TRUE(x_.nextMappedWindow(60s)) << "no menu opened";
    ASSERT_TRUE(xdotool({"key", "Down", "Down", "Return"})); // Run, then Copy Picture
    untilIdle(Clock::now());
    const QImage copied = copiedPicture();
    ASSERT_EQ(copied.size(), before.size()) << "no picture reached the clipboard";
    EXPECT_EQ(pixelsUnlike(copied, before, fieldsRegion()), 0)
        << "pixels of the copy unlike the window before the menu";
    expectClosesCleanly();
}

// Ctrl+Shift+S, a name typed into the dialog, Enter: a movie of the run, which FFmpeg reads back
// with the window's picture as its last frame.
TEST_F(StressTest, AMovieMadeFromTheKeyboardDecodesToTheRun) {
    QTemporaryDir folder;
    const QString path = folder.filePath("run.webm");
    oneRun();
    const QImage shown = x_.capture(window_);
    // To the focused window, which the click made the program's: sent to a named window, the
    // keys would go there by another way once the dialog takes the focus, and the server would
    // repeat the S it never saw released.
    ASSERT_TRUE(xdotool({"key", "ctrl+shift+s"}));
    // Typed once the dialog has the keyboard: keys sent to a window without it, Qt passes over.
    ASSERT_TRUE(pollUntil(
        [&] {
            ChildProcess focus("xdotool", {"getwindowfocus", "getwindowname"});
            return exitedWithZero(focus.waitForExit(30s)) &&
                   focus.output() == "Save Run As Movie\n";
        },
        60s, 50ms))
        << "no dialog has the keyboard";
    ASSERT_TRUE(xdotool({"key", "ctrl+a"}));
    ASSERT_TRUE(xdotool({"type", path.toStdString()}));
    ASSERT_TRUE(xdotool({"key", "Return"}));
    EXPECT_TRUE(pollUntil([&] { return QFileInfo::exists(path); }, 120s, 100ms))
        << "no movie written";
    expectMovie(path, shown, 10 * 60, shown.size()); // 10 s at 60 frames a second
    expectClosesCleanly();
}

} // namespace
} // namespace dorvanel

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv); // its clipboard is how text goes in and out
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
