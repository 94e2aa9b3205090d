// "Save Run As Movie…" on the window, offscreen: the entry, its keys, the movie made beside the
// window's own work, its progress, a cancel and a failure.
#include "message_box_answer.h"
#include "movie_expectations.h"
#include "picture_file.h"
#include "recorded_window_run.h"

#include <QDir>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dorvanel {
namespace {

constexpr int kWriteTimeoutMs = 120'000;

class MovieSavingTest : public RecordedWindowRun {
protected:
    // Answers the dialog with the request, and keeps what it suggested.
    void answerWith(MovieRequest answer) {
        saving_->setAskForMovie([this, answer](QWidget&, const MovieRequest& suggested) {
            suggested_ = suggested;
            return std::optional(answer);
        });
    }

    // The message box's text, if one came while the movie was made.
    QString waitForTheMovie() {
        const MessageBoxAnswer answer;
        // The end's message box, if any, comes and goes before the worker is seen to have ended.
        EXPECT_TRUE(QTest::qWaitFor([] { return !saving_->isWriting(); }, kWriteTimeoutMs));
        return answer.said();
    }

    QTemporaryDir folder_;
    MovieRequest suggested_;
};

TEST_F(MovieSavingTest, TheKeysAskWithTheDefaultsAndTheMovieIsOfTheRunItStartedWith) {
    EXPECT_TRUE(saving_->action().isEnabled());
    EXPECT_EQ(saving_->action().shortcut().toString(), "Ctrl+Shift+S");
    const QString path = folder_.filePath("run.webm");
    answerWith({path, 2, 24});
    QTest::keyClick(window_, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(QFileInfo(suggested_.path).fileName().startsWith("dorvanel-"));
    EXPECT_TRUE(suggested_.path.endsWith(".mp4")) << suggested_.path.toStdString();
    EXPECT_EQ(QFileInfo(suggested_.path).absolutePath(), pictureFolder());
    EXPECT_EQ(suggested_.seconds, 10);
    EXPECT_EQ(suggested_.framesPerSecond, 60);
    ASSERT_TRUE(saving_->isWriting());
    ASSERT_NE(saving_->progress(), nullptr);
    EXPECT_FALSE(saving_->action().isEnabled()) << "a second movie could start meanwhile";

    // The window works meanwhile: a click runs, and the movie stays the first run's.
    window_->runs().click();
    EXPECT_EQ(waitForTheMovie(), QString());
    EXPECT_EQ(saving_->progress(), nullptr);
    expectMovie(path, *after_, 2 * 24, after_->size());
    EXPECT_TRUE(saving_->action().isEnabled());
}

TEST_F(MovieSavingTest, CancelLeavesNoFileAndAFailureSaysWhichFile) {
    answerWith({folder_.filePath("cancelled.mp4"), 120, 60});
    saving_->saveRunAsMovie();
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return saving_->progress() && saving_->progress()->labelText().contains("left"); },
        kWriteTimeoutMs))
        << "no time left shown";
    EXPECT_GT(saving_->progress()->value(), 0) << "no progress shown";
    auto* cancel = saving_->progress()->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    cancel->click();
    EXPECT_EQ(waitForTheMovie(), QString()) << "a cancel is no failure";
    EXPECT_TRUE(QDir(folder_.path()).isEmpty());

    const QString unwritable = folder_.filePath("missing/run.gif");
    answerWith({unwritable, 1, 24});
    saving_->saveRunAsMovie();
    const QString said = waitForTheMovie();
    EXPECT_TRUE(said.contains(QDir::toNativeSeparators(unwritable))) << said.toStdString();
    EXPECT_TRUE(QDir(folder_.path()).isEmpty());
}

TEST_F(MovieSavingTest, TheEntryIsInTheMenuAndWaitsForARun) {
    auto* menu = window_->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (const QAction* action : menu->actions())
        entries << action->text();
    // Last of the entries that work on the runs and the picture, before those of the view.
    EXPECT_EQ(entries.at(entries.indexOf("") - 1), "Save Run As &Movie…");

    FormWindow fresh(kDorvanelWindow, Click);
    const RunRecording recording(fresh);
    MovieSaving saving(fresh, kDorvanelWindow, recording);
    EXPECT_FALSE(saving.action().isEnabled()) << "a movie of no run";
    EXPECT_EQ(recording.lastRun(), nullptr);
}

} // namespace
} // namespace dorvanel
