// Runs watched slowly in the window, offscreen: a click's run played after it is drawn, the
// controls from the keyboard whichever field has the focus, and the window afterwards as it
// would have been without the playback.
#include "click.h"
#include "form_window.h"
#include "pixels.h"
#include "run_frames.h"
#include "run_recording.h"
#include "slow_motion.h"
#include "window_settings.h"

#include <QApplication>
#include <QBackingStore>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace dorvanel {
namespace {

using namespace std::chrono_literals;

constexpr int kPlaybackTimeoutMs = 60'000;

class SlowMotionTest : public testing::Test {
protected:
    void SetUp() override {
        QSettings().clear();
        window_ = std::make_unique<FormWindow>(kDorvanelWindow, Click);
        recording_ = std::make_unique<RunRecording>(*window_);
        slowMotion_ = std::make_unique<SlowMotion>(*window_, kDorvanelWindow, *recording_);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        text1_ = window_->findChild<QLineEdit*>(kDorvanelWindow.fields[0].name);
        ASSERT_NE(text1_, nullptr);
    }

    void TearDown() override { QSettings().clear(); }

    // What the window has put on the screen.
    [[nodiscard]] QImage onScreen() const {
        auto* store = dynamic_cast<QImage*>(window_->backingStore()->paintDevice());
        return store ? store->copy(window_->rect()) : QImage();
    }

    // The window as the recorded run left it, drawn again from the recording.
    [[nodiscard]] QImage windowAfterTheRun() const {
        const RecordedRun& run = *recording_->lastRun();
        const FieldLooks looks(kDorvanelWindow, run, run.start().area.devicePixelRatio());
        RunFrames frames(run, looks, drawingStyle(kDorvanelWindow));
        return frames.after(run.steps());
    }

    // A key as the window system delivers it: to the window, then to the field with the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(window_->windowHandle(), key, modifiers);
    }

    [[nodiscard]] bool waitForTheEnd() const {
        return QTest::qWaitFor([this] { return !slowMotion_->isPlaying(); }, kPlaybackTimeoutMs);
    }

    std::unique_ptr<FormWindow> window_;
    std::unique_ptr<RunRecording> recording_;
    std::unique_ptr<SlowMotion> slowMotion_;
    QLineEdit* text1_ = nullptr;
};

TEST_F(SlowMotionTest, ARunPlaysFromItsStartAndLeavesTheWindowAsWithoutThePlayback) {
    slowMotion_->setLength(1s);
    press(Qt::Key_M, Qt::ControlModifier);
    ASSERT_TRUE(slowMotion_->isOn());
    const QImage before = onScreen();

    window_->runs().click();
    // The run has been drawn; the screen still shows the window as the run found it.
    ASSERT_TRUE(slowMotion_->isPlaying());
    EXPECT_EQ(pixelsUnlike(onScreen(), before, fieldsRegion()), 0) << "the drawn run flashed";
    const int steps = recording_->lastRun()->steps();
    EXPECT_LT(slowMotion_->view().shownSteps(), steps);

    ASSERT_TRUE(QTest::qWaitFor(
        [this, steps] {
            const int shown = slowMotion_->view().shownSteps();
            return shown > 0 && shown < steps;
        },
        kPlaybackTimeoutMs))
        << "never seen partly drawn";
    EXPECT_GT(pixelsUnlike(onScreen(), before, fieldsRegion()), 0);
    ASSERT_TRUE(waitForTheEnd());

    // Without the view, the window shows its own picture, which is the run's last.
    window_->repaint();
    EXPECT_FALSE(slowMotion_->view().isVisible());
    EXPECT_EQ(pixelsUnlike(onScreen(), windowAfterTheRun(), fieldsRegion()), 0);
    EXPECT_EQ(pixelsUnlike(window_->form().image(), windowAfterTheRun(), fieldsRegion()), 0)
        << "the playback drew on the drawing area";
}

// The keys work from a field, and never reach it.
TEST_F(SlowMotionTest, TheKeysControlThePlaybackWhicheverFieldHasTheFocus) {
    slowMotion_->setLength(60s);
    EXPECT_FALSE(slowMotion_->watchAgainAction().isEnabled()) << "there is no run to watch";
    window_->runs().click();
    EXPECT_FALSE(slowMotion_->isPlaying()) << "played with slow motion off";
    text1_->setFocus();
    const QString typed = text1_->text();
    press(Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(slowMotion_->isPlaying()) << "Ctrl+R did not play the last run";

    const auto shown = [this] { return slowMotion_->view().shownSteps(); };
    const int steps = recording_->lastRun()->steps();
    press(Qt::Key_Space);
    EXPECT_TRUE(slowMotion_->view().playback()->isPaused());
    const int paused = shown();
    press(Qt::Key_Right);
    EXPECT_EQ(shown(), paused + 1);
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    EXPECT_EQ(shown(), std::max(paused - 1, 0));
    press(Qt::Key_End);
    EXPECT_EQ(shown(), steps);
    EXPECT_EQ(pixelsUnlike(onScreen(), windowAfterTheRun(), fieldsRegion()), 0);
    press(Qt::Key_Home);
    EXPECT_EQ(shown(), 0);
    const RecordedRun& run = *recording_->lastRun();
    const FieldLooks looks(kDorvanelWindow, run, run.start().area.devicePixelRatio());
    RunFrames frames(run, looks, drawingStyle(kDorvanelWindow));
    // A repaint the desktop asks for shows the playback, not the window below.
    window_->repaint();
    EXPECT_EQ(pixelsUnlike(onScreen(), frames.after(0), fieldsRegion()), 0);

    // What Copy Picture takes is the moment shown.
    press(Qt::Key_Right);
    EXPECT_EQ(pixelsUnlike(window_->actions().picture(), frames.after(1), fieldsRegion()), 0);

    press(Qt::Key_Escape);
    EXPECT_FALSE(slowMotion_->isPlaying());
    EXPECT_EQ(text1_->text(), typed) << "a key reached the field";
    EXPECT_EQ(QApplication::focusWidget(), text1_);
}

TEST_F(SlowMotionTest, AClickDuringAPlaybackEndsItAndRuns) {
    slowMotion_->setLength(60s);
    window_->runs().click();
    slowMotion_->watchRunAgain();
    ASSERT_TRUE(slowMotion_->isPlaying());
    const RecordedRun* first = recording_->lastRun().get();
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, QPoint(500, 400));
    EXPECT_NE(recording_->lastRun().get(), first) << "the click did not run";
    EXPECT_FALSE(slowMotion_->isPlaying()) << "with slow motion off, the new run played";

    // With it on, the new run plays instead.
    slowMotion_->setOn(true);
    window_->runs().click();
    const RecordedRun* second = recording_->lastRun().get();
    press(Qt::Key_F5);
    EXPECT_NE(recording_->lastRun().get(), second) << "F5 did not run";
    ASSERT_TRUE(slowMotion_->isPlaying());
    EXPECT_EQ(&slowMotion_->view().playback()->run(), recording_->lastRun().get());

    // A resize drops the drawings the playback stands over: it ends.
    window_->resize(800, 600);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !slowMotion_->isPlaying(); }, 10'000));
}

TEST_F(SlowMotionTest, TheToggleAndTheLengthAreRememberedUnlessTheCommandLineGaveThem) {
    press(Qt::Key_M, Qt::ControlModifier);
    const auto lengths = slowMotion_->lengthMenu().actions();
    ASSERT_EQ(lengths.size(), 5);
    lengths.at(2)->trigger(); // 20 s
    EXPECT_EQ(slowMotion_->length(), 20s);
    {
        const RunRecording recording(*window_);
        const SlowMotion again(*window_, kDorvanelWindow, recording);
        EXPECT_TRUE(again.isOn());
        EXPECT_EQ(again.length(), 20s);
    }
    slowMotion_->setOn(false);
    {
        FormWindow window(kDorvanelWindow, Click);
        const RunRecording recording(window);
        SlowMotion given(window, kDorvanelWindow, recording, 45);
        EXPECT_TRUE(given.isOn());
        EXPECT_EQ(given.length(), 45s);
        for (const QAction* entry : given.lengthMenu().actions())
            EXPECT_FALSE(entry->isChecked()) << "45 s is none of the menu's lengths";
    }
    const RunRecording recording(*window_);
    const SlowMotion later(*window_, kDorvanelWindow, recording);
    EXPECT_FALSE(later.isOn()) << "the command line's choice was remembered";
    EXPECT_EQ(later.length(), 20s);
}

TEST(SlowMotionLength, TheCommandLineTakesWholeSecondsInRange) {
    for (const char* good : {"1", "10", "600"})
        EXPECT_EQ(SlowMotion::checkLength(good), "") << good;
    for (const char* bad : {"0", "601", "-5", "ten", "", "5s", "2.5"})
        EXPECT_NE(SlowMotion::checkLength(bad), "") << bad;
}

} // namespace
} // namespace dorvanel
