// Posters of a window after 10 runs, as the window's menu writes them, each against its floor
// measured in the same rounds: a 4× PNG against Qt writing a PNG of the same picture, and its
// peak memory against the picture's own; an A3 PDF against a PDF of its photograph alone, and
// its size.
#include "click.h"
#include "form_window.h"
#include "median.h"
#include "offscreen_measurement.h"
#include "poster_saving.h"
#include "window_settings.h"

#include <QExposeEvent>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <fstream>
#include <string>

namespace dorvanel {
namespace {

// The window's runs a poster draws again, and the rounds measured; the targets stand in the
// verdicts, each beside its figure.
constexpr int kRuns = 10;
constexpr int kRounds = 3;

using Clock = std::chrono::steady_clock;

template <typename Work>
double secondsOf(Work work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The process's resident memory now and at its highest since the last reset, in bytes, as the
// kernel counts them.
long long residentBytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0)
            return std::stoll(line.substr(std::string(field).size())) * 1024;
    }
    return -1;
}

// Makes the kernel's high-water mark start again from what is resident now.
void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The floor of the PDF: the poster's photograph alone, at its resolution, on the same page.
void writePhotographPdf(const PosterScene& scene, const PosterRequest& request) {
    QFile file(request.path);
    file.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&file);
    pdf.setResolution(kPosterDotsPerInch);
    pdf.setPageLayout(posterPageLayout(request.page, request.orientation));
    const QRect paint = pdf.pageLayout().paintRectPixels(kPosterDotsPerInch);
    const qreal scale = fitScale(scene.size(), paint.size());
    const QImage photograph = scene.photographAt(scale);
    QPainter painter(&pdf);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(photograph.size())), photograph);
}

void BM_Posters(benchmark::State& state) {
    FormWindow window(kDorvanelWindow, Click);
    PosterSaving saving(window, kDorvanelWindow,
                        {QString::fromUtf8(kDorvanelWindow.picture), kPrintPicture});
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window never showed");
        return;
    }
    for (int run = 0; run < kRuns; ++run)
        window.runs().click();

    const QTemporaryDir folder;
    const PosterRequest png{folder.filePath("poster.png"), 4};
    const PosterRequest pdf{folder.filePath("poster.pdf"), 4, QPageSize::A3,
                            QPageLayout::Landscape};
    const PosterRequest photographPdf{folder.filePath("photograph.pdf"), 4, QPageSize::A3,
                                      QPageLayout::Landscape};
    const QString floorPng = folder.filePath("floor.png");
    for (auto _ : state) {
        std::vector<double> pictures, pictureRatios, memoryRatios, pdfRatios;
        for (int round = 0; round < kRounds; ++round) {
            const PosterScene pngScene = saving.scene(posterPixelRatio(png, window.size()));
            resetPeak();
            const long long before = residentBytes("VmRSS:");
            pictures.push_back(secondsOf([&] { (void)writePoster(pngScene, png); }));
            const long long peak = residentBytes("VmHWM:");
            const QImage poster(png.path);
            memoryRatios.push_back(static_cast<double>(peak - before) /
                                   static_cast<double>(poster.sizeInBytes()));
            const double floor = secondsOf([&] { QImageWriter(floorPng, "png").write(poster); });
            pictureRatios.push_back(pictures.back() / floor);

            const PosterScene pdfScene = saving.scene(posterPixelRatio(pdf, window.size()));
            const double page = secondsOf([&] { (void)writePoster(pdfScene, pdf); });
            const double photograph =
                secondsOf([&] { writePhotographPdf(pdfScene, photographPdf); });
            pdfRatios.push_back(page / photograph);
        }
        state.SetIterationTime(median(pictures));
        state.counters["picture_over_floor"] = median(pictureRatios);
        state.counters["memory_over_picture"] = median(memoryRatios);
        state.counters["pdf_over_photograph"] = median(pdfRatios);
        state.counters["pdf_mb"] = static_cast<double>(QFileInfo(pdf.path).size()) / 1e6;
    }
}

} // namespace
} // namespace dorvanel

int main(int argc, char** argv) {
    using namespace dorvanel;
    const char* const name = "BM_Posters";
    return measureOffscreen(
        argc, argv, "usage: poster_bench [benchmark flags]\n", name, BM_Posters,
        {
            {"a 4x PNG poster of 10 runs / Qt writing the same picture as PNG, median",
             counterOf(name, "picture_over_floor"), 1.5},
            {"its peak memory above the program's / the poster's picture, median",
             counterOf(name, "memory_over_picture"), 1.5},
            {"an A3 PDF poster / a PDF of its photograph alone, median",
             counterOf(name, "pdf_over_photograph"), 3.0},
            {"the A3 PDF poster's size, MB", counterOf(name, "pdf_mb")},
        });
}
