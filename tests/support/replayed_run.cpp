/*
 * Runs dorvanel-replay as a child process under the fixed-clock environment, which writes the
 * final drawing area to a PNG in a temporary folder. The PNG is then loaded, and the printed date
 * texts are taken from the JSON-lines log on its output. pixelsUnlikeReplay compares a screenshot
 * with that area, leaving the fields out.
 */
#include "replayed_run.h"

#include "child_process.h"
#include "fixed_clock.h"
#include "pixels.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <chrono>

namespace dorvanel {

namespace {

using namespace std::chrono_literals;

// The texts of the log's Print calls of dates, the kind the time and the date print as.
std::set<std::string> clockTextsOf(const std::string& log) {
    std::set<std::string> texts;
    // One JSON object per line; a line that does not parse gives an empty object and matches
    // nothing.
    for (const QByteArray& line : QByteArray::fromStdString(log).split('\n')) {
        const QJsonObject call = QJsonDocument::fromJson(line).object();
        if (call.value("call") == "Print" && call.value("kind") == "date")
            texts.insert(call.value("text").toString().toStdString());
    }
    return texts;
}

} // namespace

ReplayedRun replayRun() {
    // The folder is removed on return, which is after the PNG has been loaded into the image.
    const QTemporaryDir folder;
    const QString png = folder.filePath("area.png");
    ChildProcess replay(DORVANEL_REPLAY, {"--png", png.toStdString()}, fixedClockEnvironment());
    ReplayedRun replayed;
    // A timeout and a nonzero exit both count as failure, and the area and clock texts are then
    // left empty.
    if (!exitedWithZero(replay.waitForExit(300s))) {
        replayed.failure = "dorvanel-replay failed: " + replay.errorOutput();
        return replayed;
    }
    replayed.area = QImage(png);
    replayed.clockTexts = clockTextsOf(replay.output());
    return replayed;
}

int pixelsUnlikeReplay(const QImage& shown, const ReplayedRun& replayed) {
    // Counts over the replayed area's pixels: any the screenshot lacks count as unlike, and pixels
    // beyond the area are ignored.
    return pixelsUnlike(replayed.area, shown, fieldsRegion());
}

} // namespace dorvanel
