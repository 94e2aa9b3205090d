// Print… on the window offscreen, to the CUPS-PDF queue print_test.sh sets up: the page CUPS
// writes is the poster's page, at the printer's paper size, with the trace as text.
#include "click.h"
#include "form_window.h"
#include "message_box_answer.h"
#include "picture_likeness.h"
#include "poster_window.h"
#include "window_settings.h"

#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace dorvanel {
namespace {

constexpr int kPrintTimeoutMs = 120'000;

constexpr int kDotsPerInch = 48;

QString outputOf(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(kPrintTimeoutMs);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF's page as poppler renders it.
QImage pageOf(const QString& pdf, const QString& stem) {
    outputOf("pdftoppm", {"-r", QString::number(kDotsPerInch), "-png", "-singlefile", pdf, stem});
    return QImage(stem + ".png");
}

TEST(Printing, ThePrintedPageIsThePostersPageOnThePrintersPaper) {
    const QString queue = qEnvironmentVariable("DORVANEL_TEST_PRINTER");
    const QDir printed(qEnvironmentVariable("DORVANEL_TEST_PRINTED"));
    if (queue.isEmpty())
        GTEST_SKIP() << "no queue: run through print_test.sh";

    PosterWindow shown;
    auto& [window, saving] = shown;
    ASSERT_TRUE(showWithoutCaret(window));
    window.runs().click();
    const QTemporaryDir folder;

    // The print dialog's defaults, with the queue chosen, as a user presses Print.
    saving.setAskForPrinter([&](QWidget&, QPagedPaintDevice& printer) {
        static_cast<QPrinter&>(printer).setPrinterName(queue);
        return true;
    });
    const MessageBoxAnswer answer;
    saving.print();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !saving.isWriting(); }, kPrintTimeoutMs));
    EXPECT_EQ(answer.said(), QString());

    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !printed.entryList({"*.pdf"}).isEmpty(); }, kPrintTimeoutMs))
        << "CUPS-PDF wrote nothing";
    const QString pdf = printed.filePath(printed.entryList({"*.pdf"}).first());
    // CUPS-PDF writes the file as it goes: the page is read once its writer is done with it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return outputOf("pdfinfo", {pdf}).contains("Pages:"); },
                                kPrintTimeoutMs));
    const QString info = outputOf("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();

    // The same page as a PDF poster of the printer's paper and orientation, which CUPS may turn
    // a quarter to put a landscape page on its paper: one of the two turns is the printed page.
    const PosterRequest request{folder.filePath("poster.pdf"), kDefaultPosterScale,
                                kDefaultPosterPage, kDefaultPosterOrientation};
    const PosterScene scene = saving.scene(posterPixelRatio(request, window.size()));
    ASSERT_EQ(writePoster(scene, request).status, WriteOutcome::Status::Written);
    const QImage poster = pageOf(request.path, folder.filePath("poster"));
    const QImage page = pageOf(pdf, folder.filePath("printed"));
    ASSERT_FALSE(page.isNull());
    double best = 0;
    for (const int turn : {0, 90, 270}) {
        const QImage turned = poster.transformed(QTransform().rotate(turn));
        if (turned.size() == page.size())
            best = std::max(best, psnr(turned, page));
    }
    EXPECT_GE(best, 25) << info.toStdString();
}

} // namespace
} // namespace dorvanel
