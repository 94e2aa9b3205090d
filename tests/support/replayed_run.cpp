#include "replayed_run.h"

#include "form_window.h"
#include "window_settings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <thread>
#include <vector>

namespace dorvanel {

namespace {

// A printed line is no taller than this, with its descenders: the window's font is 9.75 points.
constexpr int kLineReach = 20;

QRect lineFrom(const QJsonObject& print, int width) {
    const int x = static_cast<int>(std::floor(print.value("x").toDouble())) - 1;
    const int y = static_cast<int>(std::floor(print.value("y").toDouble())) - 1;
    return {x, y, width - x, kLineReach};
}

} // namespace

ReplayedRun replayRun(const std::string& replay) {
    ReplayedRun replayed;
    const QTemporaryDir folder;
    const QString png = folder.filePath("area.png");
    QProcess process;
    process.start(QString::fromStdString(replay), {"--png", png});
    if (!process.waitForFinished(300'000) || process.exitCode() != 0) {
        replayed.failure =
            "dorvanel-replay failed: " + process.readAllStandardError().toStdString();
        return replayed;
    }
    replayed.area = QImage(png);
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        const QJsonObject call = QJsonDocument::fromJson(line).object();
        if (call.value("call") == "Print" && call.value("kind") == "date")
            replayed.clockLines += lineFrom(call, replayed.area.width());
    }
    return replayed;
}

int pixelsUnlikeReplay(const QImage& shown, const ReplayedRun& replayed) {
    const QRect area = replayed.area.rect();
    std::vector<bool> ignored(static_cast<std::size_t>(area.width()) * area.height());
    QRegion ignoredRegion = replayed.clockLines;
    for (const TextFieldSettings& field : kDorvanelWindow.fields)
        ignoredRegion += fieldRect(field);
    for (const QRect& rect : ignoredRegion& area)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                ignored[static_cast<std::size_t>(y) * area.width() + x] = true;
    int unlike = 0;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            unlike += !ignored[static_cast<std::size_t>(y) * area.width() + x] &&
                      (!shown.valid(x, y) || shown.pixel(x, y) != replayed.area.pixel(x, y));
    return unlike;
}

// The fields blanked: the focused one's caret blinks whether a run goes on or not.
QImage withoutFields(QImage image) {
    for (const TextFieldSettings& field : kDorvanelWindow.fields) {
        const QRect blanked = fieldRect(field) & image.rect();
        for (int y = blanked.top(); y <= blanked.bottom(); ++y)
            for (int x = blanked.left(); x <= blanked.right(); ++x)
                image.setPixel(x, y, 0xFF000000);
    }
    return image;
}

QImage captureWhenStill(const std::function<QImage()>& capture, const QImage& before,
                        std::chrono::seconds patience) {
    using namespace std::chrono_literals;
    const QImage unlike = withoutFields(before);
    QImage last = withoutFields(capture());
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(500ms);
        QImage next = capture();
        QImage compared = withoutFields(next);
        if (compared == last && compared != unlike)
            return next;
        last = std::move(compared);
    }
    return {};
}

} // namespace dorvanel
