#include "replayed_run.h"

#include "form_window.h"
#include "qt_conversions.h"
#include "window_settings.h"

#include <QFontMetrics>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <utility>

namespace dorvanel {

namespace {

// What a printed line covers beyond its font's height on either side: a pixel for the fraction of
// its position and one for the antialiased edges of its glyphs.
constexpr int kLineMargin = 2;

QRect lineFrom(const QJsonObject& print, int width) {
    static const int height = QFontMetrics(toQFont(kDorvanelWindow.font)).height();
    const int x = static_cast<int>(std::floor(print.value("x").toDouble())) - kLineMargin;
    const int y = static_cast<int>(std::floor(print.value("y").toDouble())) - kLineMargin;
    return {x, y, width - x, height + 2 * kLineMargin};
}

// A Circle whose colour was sampled in an uncertain place is uncertain over its whole extent: its
// longer radius, the pen and a pixel of rounding either side.
QRect extentOf(const QJsonObject& circle) {
    const double reach = std::fabs(circle.value("radius").toDouble()) + 3;
    const double x = circle.value("x").toDouble(), y = circle.value("y").toDouble();
    const auto low = [](double value) { return static_cast<int>(std::floor(value)); };
    const auto high = [](double value) { return static_cast<int>(std::ceil(value)); };
    return QRect(QPoint(low(x - reach), low(y - reach)), QPoint(high(x + reach), high(y + reach)));
}

QRect sampleAt(const QJsonObject& point) {
    const int x = static_cast<int>(std::floor(point.value("x").toDouble()));
    const int y = static_cast<int>(std::floor(point.value("y").toDouble()));
    return {x - 1, y - 1, 3, 3};
}

} // namespace

ReplayedRun replayedRunFromLog(QImage area, const QByteArray& log) {
    ReplayedRun replayed;
    replayed.area = std::move(area);
    bool sampledUncertain = false;
    for (const QByteArray& line : log.split('\n')) {
        const QJsonObject call = QJsonDocument::fromJson(line).object();
        const QString name = call.value("call").toString();
        if (name == "Print" && call.value("kind") == "date")
            replayed.clockLines += lineFrom(call, replayed.area.width());
        else if (name == "Point")
            sampledUncertain = replayed.clockLines.intersects(sampleAt(call)) ||
                               replayed.sampledClock.intersects(sampleAt(call));
        else if (name == "Circle" && sampledUncertain)
            replayed.sampledClock += extentOf(call);
    }
    return replayed;
}

ReplayedRun replayRun(const std::string& replay) {
    const QTemporaryDir folder;
    const QString png = folder.filePath("area.png");
    const QDateTime from = QDateTime::currentDateTime();
    QProcess process;
    process.start(QString::fromStdString(replay), {"--png", png});
    if (!process.waitForFinished(300'000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ReplayedRun failed;
        failed.failure = "dorvanel-replay failed: " + process.readAllStandardError().toStdString();
        return failed;
    }
    ReplayedRun replayed = replayedRunFromLog(QImage(png), process.readAllStandardOutput());
    replayed.from = from;
    replayed.to = QDateTime::currentDateTime();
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

// Whether every time printed between the two moments, and so by both runs, shows the same hour.
bool oneHourThroughout(const QDateTime& first, const QDateTime& last) {
    return first.date() == last.date() && first.time().hour() == last.time().hour();
}

} // namespace

QRegion fieldsRegion() {
    QRegion fields;
    for (const TextFieldSettings& field : kDorvanelWindow.fields)
        fields += fieldRect(field);
    return fields;
}

int pixelsUnlikeOutsideFields(const QImage& one, const QImage& other) {
    const QRegion fields = fieldsRegion();
    int unlike = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            unlike += !fields.contains(QPoint(x, y)) &&
                      (!other.valid(x, y) || one.pixel(x, y) != other.pixel(x, y));
    return unlike;
}

int pixelsUnlikeReplay(const QImage& shown, const ReplayedRun& replayed, const QDateTime& clicked) {
    const QDateTime first = std::min(clicked, replayed.from);
    const QDateTime last = std::max(QDateTime::currentDateTime(), replayed.to);
    QRegion ignored = replayed.clockLines + fieldsRegion();
    if (!oneHourThroughout(first, last))
        ignored += replayed.sampledClock;
    const QImage expected = blanked(replayed.area, ignored);
    const QImage compared = blanked(shown, ignored);
    int unlike = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            unlike += !compared.valid(x, y) || compared.pixel(x, y) != expected.pixel(x, y);
    return unlike;
}

} // namespace dorvanel
