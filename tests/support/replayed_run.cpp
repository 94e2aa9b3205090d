#include "replayed_run.h"

#include "form_window.h"
#include "window_settings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <thread>
#include <utility>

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

namespace {

// The image with a region painted black.
QImage blanked(QImage image, const QRegion& region) {
    for (const QRect& rect : region& image.rect())
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                image.setPixel(x, y, 0xFF000000);
    return image;
}

QRegion fieldsRegion() {
    QRegion fields;
    for (const TextFieldSettings& field : kDorvanelWindow.fields)
        fields += fieldRect(field);
    return fields;
}

// The fields blanked: the focused one's caret blinks whether a run goes on or not.
QImage withoutFields(QImage image) {
    return blanked(std::move(image), fieldsRegion());
}

} // namespace

int pixelsUnlikeReplay(const QImage& shown, const ReplayedRun& replayed) {
    const QRegion ignored = replayed.clockLines + fieldsRegion();
    const QImage expected = blanked(replayed.area, ignored);
    const QImage compared = blanked(shown, ignored);
    int unlike = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            unlike += !compared.valid(x, y) || compared.pixel(x, y) != expected.pixel(x, y);
    return unlike;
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
