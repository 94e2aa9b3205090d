// Movies of a recorded run written to a temporary folder and read back by each format's own
// decoder, and the movies that cannot be made.
#include "movie_expectations.h"
#include "movie_format.h"
#include "movie_writer.h"
#include "qt_conversions.h"
#include "recorded_window_run.h"
#include "small_disk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dorvanel {
namespace {

class MovieWriterTest : public RecordedWindowRun {
protected:
    WriteOutcome write(
        const QString& name, int seconds, int rate,
        const WriteProgress& progress = [](double) { return true; }) {
        const FieldLooks looks(kDorvanelWindow, run(), 1.0);
        return writeMovie(run(), looks, drawingStyle(kDorvanelWindow),
                          {folder_.filePath(name), seconds, rate}, progress);
    }

    [[nodiscard]] QStringList leftInFolder() const {
        return QDir(folder_.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder_;
};

TEST_F(MovieWriterTest, EachFormatDecodesToItsFramesWithTheWindowAfterTheRunLast) {
    struct Case {
        const char* name;
        int rate;         // asked for
        int playedRate;   // what the format holds
        int height;       // of the decoded frames
        double leastPsnr; // of the last frame against the window's picture, in dB
    };
    const int seconds = 2;
    // A palette of 256 colours loses more than a video coding does.
    constexpr double kPalettePsnr = 30;
    for (const Case c : {Case{"run.mp4", 30, 30, 742, kLeastLastFramePsnr},
                         Case{"run.webm", 30, 30, 741, kLeastLastFramePsnr},
                         Case{"run.webp", 24, 24, 741, kLeastLastFramePsnr},
                         Case{"run.gif", 30, 25, 741, kPalettePsnr},
                         Case{"fast.gif", 60, 50, 741, kPalettePsnr}}) {
        SCOPED_TRACE(c.name);
        const WriteOutcome outcome = write(c.name, seconds, c.rate);
        ASSERT_EQ(outcome.status, WriteOutcome::Status::Written) << outcome.failure.toStdString();
        expectMovie(folder_.filePath(c.name), *after_, seconds * c.playedRate,
                    QSize(after_->width(), c.height), c.leastPsnr);
    }
    EXPECT_EQ(leftInFolder(),
              QStringList({"fast.gif", "run.gif", "run.mp4", "run.webm", "run.webp"}))
        << "a temporary was left behind";
}

TEST_F(MovieWriterTest, ProgressRisesToTheEndAndACancelLeavesNothing) {
    double lastShare = 0;
    bool rising = true;
    ASSERT_EQ(write("whole.mp4", 1, 24,
                    [&](double done) {
                        rising = rising && done >= lastShare;
                        lastShare = done;
                        return true;
                    })
                  .status,
              WriteOutcome::Status::Written);
    EXPECT_TRUE(rising);
    EXPECT_EQ(lastShare, 1.0);
    QFile::remove(folder_.filePath("whole.mp4"));

    for (const char* name : {"cancelled.mp4", "cancelled.gif"}) {
        int reports = 0;
        EXPECT_EQ(write(name, 10, 60, [&](double) { return ++reports < 5; }).status,
                  WriteOutcome::Status::Cancelled);
        EXPECT_EQ(reports, 5);
    }
    EXPECT_EQ(leftInFolder(), QStringList());
}

TEST_F(MovieWriterTest, WhatCannotBeWrittenSaysWhyAndLeavesNothing) {
    QFile notAFolder(folder_.filePath("file"));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    struct Case {
        QString name;
        QString saying; // part of the reason
    };
    for (const Case& c : {Case{"run.png", ".mp4, .webm, .webp"}, Case{"run", ".gif"},
                          Case{"missing/run.mp4", ""}, Case{"file/run.gif", ""}}) {
        SCOPED_TRACE(c.name.toStdString());
        const WriteOutcome outcome = write(c.name, 1, 24);
        EXPECT_EQ(outcome.status, WriteOutcome::Status::Failed);
        EXPECT_FALSE(outcome.failure.isEmpty());
        EXPECT_TRUE(outcome.failure.contains(c.saying)) << outcome.failure.toStdString();
    }
    EXPECT_EQ(write("long.mp4", MovieRequest::kLongest + 1, 24).status,
              WriteOutcome::Status::Failed);
    EXPECT_EQ(leftInFolder(), QStringList({"file"}));
}

// Each format on a disk too small for it says so in the system's words, as the window's movie
// message shows them, and leaves nothing there: neither the movie nor its temporary.
TEST_F(MovieWriterTest, AFullDiskIsSaidInTheSystemsWordsAndLeavesNothing) {
    const SmallDisk disk(256);
    const FieldLooks looks(kDorvanelWindow, run(), 1.0);
    for (const char* name : {"run.mp4", "run.webm", "run.webp", "run.gif"}) {
        SCOPED_TRACE(name);
        const WriteOutcome outcome =
            writeMovie(run(), looks, drawingStyle(kDorvanelWindow), {disk.filePath(name), 2, 24},
                       [](double) { return true; });
        EXPECT_EQ(outcome.status, WriteOutcome::Status::Failed);
        EXPECT_EQ(outcome.failure, disk.reason());
    }
    EXPECT_TRUE(QDir(disk.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

} // namespace
} // namespace dorvanel
