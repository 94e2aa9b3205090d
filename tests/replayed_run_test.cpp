// What the display tests leave out of their comparison with a replayed run: the clock lines, and
// where an hour began between the runs, every ellipse whose colour the walker sampled from one of
// them, directly or through another such ellipse.
#include "form_window.h"
#include "qt_conversions.h"
#include "replayed_run.h"
#include "window_settings.h"

#include <QImage>
#include <gtest/gtest.h>

namespace dorvanel {
namespace {

QByteArray clockLineAt(int y) {
    return R"({"step":1,"call":"Print","kind":"date","value":0.5,"text":"9:59:59 AM","x":0,"y":)" +
           QByteArray::number(y) + "}\n";
}

QByteArray stepAt(int step, double x, double y) {
    const QByteArray at = R"("x":)" + QByteArray::number(x) + R"(,"y":)" + QByteArray::number(y);
    const QByteArray number = QByteArray::number(step);
    return R"({"step":)" + number + R"(,"call":"Point",)" + at + R"(,"colour":255})" + "\n" +
           R"({"step":)" + number + R"(,"call":"Circle",)" + at +
           R"(,"radius":10,"colour":255,"aspect":0.5})" + "\n";
}

TEST(ReplayedRunTest, LeavesOutEllipsesSampledFromAClockLineAndFromThoseInTurn) {
    const QImage area(200, 200, QImage::Format_RGB32);
    // A clock line from y = 100; a step samples it, the next samples that step's ellipse, the
    // last samples neither.
    const QByteArray log =
        clockLineAt(100) + stepAt(2, 50, 105) + stepAt(3, 58, 95) + stepAt(4, 150, 20);
    const ReplayedRun replayed = replayedRunFromLog(area, log);
    EXPECT_TRUE(replayed.clockLines.contains(QPoint(150, 105)));
    EXPECT_TRUE(replayed.sampledClock.contains(QPoint(40, 105))) << "the ellipse of step 2";
    EXPECT_TRUE(replayed.sampledClock.contains(QPoint(68, 86))) << "the ellipse of step 3";
    EXPECT_FALSE(replayed.sampledClock.contains(QPoint(150, 20))) << "step 4 sampled the picture";
    EXPECT_FALSE(replayed.clockLines.contains(QPoint(150, 20)));
}

// Those ellipses are compared where both runs printed the same hour, and left out where an hour
// began between them.
TEST(ReplayedRunTest, ComparesEllipsesSampledFromAClockLineUnlessAnHourBeganBetweenTheRuns) {
    QImage area(clientSize(kDorvanelWindow), QImage::Format_RGB32);
    area.fill(Qt::black);
    ReplayedRun replayed = replayedRunFromLog(area, clockLineAt(100) + stepAt(2, 50, 105));
    replayed.from = replayed.to = QDateTime::currentDateTime();
    QImage shown = area;
    shown.setPixel(40, 95, qRgb(255, 0, 0)); // where the two runs' ellipses differ
    const QDateTime now = QDateTime::currentDateTime();
    struct Case {
        const char* clicked;
        QDateTime at;
        int unlike;
    };
    for (const Case& c : {Case{"just now", now, 1}, Case{"two hours ago", now.addSecs(-7200), 0}}) {
        SCOPED_TRACE(c.clicked);
        EXPECT_EQ(pixelsUnlikeReplay(shown, replayed, c.at), c.unlike);
    }
}

} // namespace
} // namespace dorvanel
