// The window's picture drawn again from its record, offscreen: at 1× the window's own pixels,
// posters at 4×, PDF pages and SVG drawings read back by poppler and librsvg, the menu entries,
// and every writer's failures in the system's words.
#include "click.h"
#include "display_text.h"
#include "form_window.h"
#include "message_box_answer.h"
#include "picture_likeness.h"
#include "pixels.h"
#include "poster_saving.h"
#include "poster_window.h"
#include "read_only_folder.h"
#include "small_disk.h"
#include "window_settings.h"

#include <QApplication>
#include <QDir>
#include <QExposeEvent>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace dorvanel {
namespace {

// Two minutes, the longest wait for a helper program in outputOf or for a background write to end.
constexpr int kWriteTimeoutMs = 120'000;

// The output of a program that reads what a poster wrote, or a failure.
QString outputOf(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A program that does not finish in time or exits nonzero gives "failed: " and its standard
    // error, which callers detect with startsWith("failed") or show in a failure message.
    if (!process.waitForFinished(kWriteTimeoutMs) || process.exitCode() != 0)
        return QStringLiteral("failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The windowing system asks for a repaint of the region, as when a window over it goes away.
void expose(FormWindow& window, const QRegion& region) {
    QExposeEvent event(region);
    // sendEvent delivers the expose at once rather than through the event queue, so it reaches the
    // window before the click that follows.
    QCoreApplication::sendEvent(window.windowHandle(), &event);
}

// Three runs on the window, with a repaint after the first and the second: what every poster of
// the suite draws again.
class PosterTest : public testing::Test {
protected:
    // Runs once for the whole suite: every test below reads the same window, record and picture,
    // which live until TearDownTestSuite.
    static void SetUpTestSuite() {
        shown_ = new PosterWindow;
        window_ = &shown_->window;
        saving_ = &shown_->saving;
        ASSERT_TRUE(showWithoutCaret(*window_));
        window_->runs().click();
        // Two separate regions in one expose; with the full-width strip below, the record gains
        // the two restores that the first test counts.
        expose(*window_, QRegion(100, 80, 300, 200) + QRegion(600, 400, 120, 90));
        window_->runs().click();
        expose(*window_, QRegion(0, 500, 1016, 60));
        window_->runs().click();
        // Taken after all three runs, fields included, as the picture every poster is measured
        // against.
        picture_ = new QImage(window_->actions().picture());
    }

    static void TearDownTestSuite() {
        delete shown_;
        delete picture_;
    }

    // Builds the scene at the pixel ratio posterPixelRatio chooses for the request and the
    // window's size, then writes it; the file tests call this, so each writes from the same three
    // runs.
    static WriteOutcome write(const PosterRequest& request) {
        const PosterScene scene = saving_->scene(posterPixelRatio(request, window_->size()));
        return writePoster(scene, request);
    }

    static PosterWindow* shown_;
    static FormWindow* window_;
    static PosterSaving* saving_;
    static QImage* picture_; // the window's, fields and all
    // A new temporary folder for each test, so the emptiness and file checks see only that test's
    // files.
    QTemporaryDir folder_;
};

PosterWindow* PosterTest::shown_ = nullptr;
FormWindow* PosterTest::window_ = nullptr;
PosterSaving* PosterTest::saving_ = nullptr;
QImage* PosterTest::picture_ = nullptr;

TEST_F(PosterTest, TheRecordDrawnAgainAtOneIsTheWindowsAreaToThePixel) {
    const RecordedPicture& picture = saving_->record().picture();
    // Two restores, one for each expose in SetUpTestSuite, and more than 3 × 2000 ellipses over
    // the three runs.
    ASSERT_EQ(picture.restores.size(), 2u);
    ASSERT_GT(picture.ellipseCount(), 3u * 2000u);
    const PosterScene scene = saving_->scene(1.0);
    // Drawn again at scale 1 from the placed photograph, the record and the style, the result must
    // match the live area in every pixel.
    const QImage again = areaAtScale(picture, scene.photographAt(1.0), scene.style, 1)
                             .convertToFormat(QImage::Format_RGB32);
    const QImage& area = window_->form().image();
    ASSERT_EQ(again.size(), area.size());
    EXPECT_EQ(pixelsUnlike(again, area), 0);
}

TEST_F(PosterTest, AResizeStartsTheRecordAgainFromThePhotograph) {
    PosterWindow shown;
    auto& [window, saving] = shown;
    ASSERT_TRUE(showWithoutCaret(window));
    window.runs().click();
    window.resize(700, 500);
    // The resize reaches the record through the window's events, so the test waits until the
    // record's size follows; its drawings are then empty, the old ones dropped.
    ASSERT_TRUE(QTest::qWaitFor([&] { return saving.record().picture().size == QSize(700, 500); }));
    EXPECT_TRUE(saving.record().picture().drawings.empty());
    // After the restart, the redraw has only the photograph at 700 × 500 and this one run's
    // drawings, and must still match the area exactly.
    window.runs().click();
    const PosterScene scene = saving.scene(1.0);
    const QImage again =
        areaAtScale(saving.record().picture(), scene.photographAt(1.0), scene.style, 1);
    EXPECT_EQ(pixelsUnlike(again.convertToFormat(QImage::Format_RGB32), window.form().image()), 0);
}

TEST_F(PosterTest, PastItsBoundTheRecordFlattensTheOlderHalfAndStillDrawsTheSamePicture) {
    FormWindow window(kDorvanelWindow, Click);
    const DrawingStyle style = drawingStyle(kDorvanelWindow);
    const PosterPhotographs photographs{QString::fromUtf8(kDorvanelWindow.picture), kPrintPicture};
    // The record hands this callback the older drawings and a scale; it paints them over the
    // photograph placed at that size, giving the image the record keeps in their place.
    PictureRecord record(
        window.form(),
        [&](const RecordedPicture& older, int scale) {
            return areaAtScale(older,
                               placedPhotograph(photographs, older.size, older.placement, scale),
                               style, scale);
        },
        1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.runs().click();
    expose(window, QRegion(200, 200, 400, 300));
    window.runs().click();
    const RecordedPicture& picture = record.picture();
    // A non-null flattened picture shows the bound was passed, and the drawings kept stay within
    // it.
    ASSERT_FALSE(picture.flattened.picture.isNull());
    EXPECT_LE(picture.drawings.size(), 1000u);
    const QImage again = areaAtScale(
        picture, placedPhotograph(photographs, picture.size, picture.placement, 1.0), style, 1);
    // The flattened drawings are drawn at their scale and brought back down: alike, not equal.
    EXPECT_GE(psnr(again, window.form().image()), 25);
}

TEST_F(PosterTest, AFourTimesPictureAveragedDownIsTheWindow) {
    const QString path = folder_.filePath("poster.png");
    const WriteOutcome outcome = write({path, 4});
    ASSERT_EQ(outcome.status, WriteOutcome::Status::Written) << outcome.failure.toStdString();
    const QImage poster(path);
    // 4064 × 2964 is 4 × 1016 by 4 × 741, four poster pixels for each window pixel each way.
    ASSERT_EQ(poster.size(), QSize(4064, 2964));
    // Each 4 × 4 block averaged to one pixel brings the poster back to the window's size, where it
    // need only come close to the picture, fields included.
    EXPECT_GE(psnr(averagedDown(poster, 4), *picture_), 25);
}

TEST_F(PosterTest, APdfPageHasItsSizeTheTraceAsTextAndThePicture) {
    const QString path = folder_.filePath("poster.pdf");
    const WriteOutcome outcome = write({path, 4, QPageSize::A4, QPageLayout::Portrait});
    ASSERT_EQ(outcome.status, WriteOutcome::Status::Written) << outcome.failure.toStdString();

    // A4 is 210 × 297 mm, about 595.28 × 841.89 points, so the pattern allows 841 or 842 and any
    // decimals pdfinfo prints.
    EXPECT_TRUE(outputOf("pdfinfo", {path})
                    .contains(QRegularExpression(
                        "Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")))
        << outputOf("pdfinfo", {path}).toStdString();

    // Texts printed over one another run together in the text a reader finds, so each text is
    // looked for once, and nearly all must be there.
    const QString text = outputOf("pdftotext", {path, "-"});
    QSet<QString> printed, missing;
    for (const auto& drawing : saving_->record().picture().drawings) {
        if (const auto* print = std::get_if<RecordedPicture::Printed>(&drawing))
            printed.insert(QString::fromStdString(displayText(print->value)));
    }
    for (const QString& one : printed) {
        if (!text.contains(one))
            missing.insert(one);
    }
    ASSERT_GT(printed.size(), 10);
    // At most one in ten may be missing: with 40 distinct texts, 4 may be absent and a fifth fails
    // the test.
    EXPECT_LE(missing.size() * 10, printed.size())
        << QStringList(missing.values()).join(' ').toStdString();

    const int dotsPerInch = 96;
    ASSERT_FALSE(outputOf("pdftoppm", {"-r", QString::number(dotsPerInch), "-png", "-singlefile",
                                       path, folder_.filePath("page")})
                     .startsWith("failed"));
    const QImage page(folder_.filePath("page.png"));
    const QRectF paint =
        posterPageLayout(QPageSize::A4, QPageLayout::Portrait).paintRectPixels(dotsPerInch);
    // The picture is expected fitted to the page's paint rectangle with its aspect kept and
    // centred in it; the same sums here find where to cut it out.
    const QSize fitted = picture_->size().scaled(paint.size().toSize(), Qt::KeepAspectRatio);
    const QPoint corner = (paint.center() - QPointF(fitted.width(), fitted.height()) / 2).toPoint();
    const QImage shown = page.copy(QRect(corner, fitted));
    // Compared with the picture smoothly scaled to that size, since the page's pixels are a
    // resampling and can only come close.
    EXPECT_GE(
        psnr(shown, picture_->scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)), 22);
}

TEST_F(PosterTest, AnSvgHasAnEllipseForEachEllipseAndRendersAsThePicture) {
    const QString path = folder_.filePath("poster.svg");
    const WriteOutcome outcome = write({path});
    ASSERT_EQ(outcome.status, WriteOutcome::Status::Written) << outcome.failure.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    std::size_t flat = 0, round = 0;
    for (const auto& drawing : saving_->record().picture().drawings) {
        if (const auto* ellipse = std::get_if<RecordedPicture::Ellipse>(&drawing))
            (ellipse->aspect == 0 ? flat : round) += 1;
    }
    EXPECT_EQ(std::size_t(svg.count("<ellipse ")), round);
    EXPECT_EQ(std::size_t(svg.count("<line ")), flat);

    const QString rendered = folder_.filePath("svg.png");
    // rsvg-convert renders the SVG to a PNG, which must come within 22 dB of the window's picture.
    ASSERT_FALSE(outputOf("rsvg-convert", {"-o", rendered, path}).startsWith("failed"));
    EXPECT_GE(psnr(QImage(rendered), *picture_), 22);
}

TEST_F(PosterTest, EveryWriterNamesTheRealCauseAndLeavesNothing) {
    const SmallDisk disk(512);
    const QTemporaryDir scratch;
    const QString readOnly = readOnlyFolder(scratch);
    struct Case {
        QString path;
        QStringList reasons; // any of them
    };
    const Case cases[] = {
        {disk.filePath("poster.png"), {disk.reason()}},
        {disk.filePath("poster.jpg"), {disk.reason()}},
        {disk.filePath("poster.pdf"), {disk.reason()}},
        {disk.filePath("poster.svg"), {disk.reason()}},
        {folder_.filePath("missing/poster.png"), {"No such file or directory"}},
        {readOnly + "/poster.svg", readOnlyReasons()},
        {readOnly + "/poster.pdf", readOnlyReasons()},
        {folder_.filePath("poster.tiff"),
         {"posters are written as .png, .jpg, .jpeg, .pdf, .svg files"}},
    };
    for (const Case& c : cases) {
        const WriteOutcome outcome = write({c.path, 8, QPageSize::A2});
        EXPECT_EQ(outcome.status, WriteOutcome::Status::Failed) << c.path.toStdString();
        // A failure passes if its message contains any one of the case's reasons; the unknown
        // suffix's message must list the suffixes accepted.
        EXPECT_TRUE(
            std::any_of(c.reasons.begin(), c.reasons.end(),
                        [&](const QString& reason) { return outcome.failure.contains(reason); }))
            << c.path.toStdString() << ": " << outcome.failure.toStdString();
    }
    // Only the small disk is checked for leftovers: neither a partial poster nor a temporary may
    // stay there.
    EXPECT_TRUE(QDir(disk.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

TEST_F(PosterTest, TheMenuEntryAsksWritesOnAThreadAndSaysAFailure) {
    EXPECT_EQ(saving_->saveAction().shortcut().toString(), "Ctrl+Shift+P");
    EXPECT_EQ(saving_->printAction().shortcut().toString(), "Ctrl+P");
    PosterRequest suggested;
    const QString path = folder_.filePath("menu.jpg");
    // Replaces the dialog's answer: keeps what was suggested and asks for a JPEG at scale 2.
    saving_->setAskForPoster([&](QWidget&, const PosterRequest& given) {
        suggested = given;
        return std::optional(PosterRequest{path, 2});
    });
    // Other tests' windows have come and gone: the keys go to the active window.
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    QTest::keyClick(window_, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(QFileInfo(suggested.path).fileName().startsWith("dorvanel-"));
    EXPECT_TRUE(suggested.path.endsWith("-poster.png")) << suggested.path.toStdString();
    EXPECT_EQ(suggested.scale, 4);
    EXPECT_EQ(suggested.page, QPageSize::A3);
    EXPECT_EQ(suggested.orientation, QPageLayout::Landscape);
    // The write goes on a thread, so the key's handler returns while it runs, with the entry
    // disabled meanwhile.
    ASSERT_TRUE(saving_->isWriting());
    EXPECT_FALSE(saving_->saveAction().isEnabled());
    {
        // Made before the wait, so any message box that comes while the write ends is seen; the
        // block ends it before the next request.
        const MessageBoxAnswer answer;
        ASSERT_TRUE(QTest::qWaitFor([] { return !saving_->isWriting(); }, kWriteTimeoutMs));
        EXPECT_EQ(answer.said(), QString());
    }
    EXPECT_EQ(QImage(path).size(), QSize(2032, 1482));

    saving_->setAskForPoster([&](QWidget&, const PosterRequest&) {
        // A request with only a path, into a folder that does not exist, so the write must fail.
        return std::optional(PosterRequest{folder_.filePath("missing/poster.pdf")});
    });
    saving_->savePoster();
    const MessageBoxAnswer failure;
    ASSERT_TRUE(QTest::qWaitFor([] { return !saving_->isWriting(); }, kWriteTimeoutMs));
    // The message names the file and the system's own reason.
    EXPECT_TRUE(failure.said().contains("missing/poster.pdf")) << failure.said().toStdString();
    EXPECT_TRUE(failure.said().contains("No such file or directory"));
}

TEST_F(PosterTest, ACancelLeavesNoFileAndSaysNothing) {
    const QString path = folder_.filePath("cancelled.png");
    saving_->setAskForPoster([&](QWidget&, const PosterRequest&) {
        return std::optional(PosterRequest{path, 8});
    });
    saving_->savePoster();
    ASSERT_NE(saving_->progress(), nullptr);
    auto* cancel = saving_->progress()->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    cancel->click();
    const MessageBoxAnswer answer;
    ASSERT_TRUE(QTest::qWaitFor([] { return !saving_->isWriting(); }, kWriteTimeoutMs));
    EXPECT_EQ(answer.said(), QString()) << "a cancel is no failure";
    // Hidden entries count too, so a temporary left by the cancelled write would show.
    EXPECT_TRUE(
        QDir(folder_.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    EXPECT_TRUE(saving_->saveAction().isEnabled());
}

} // namespace
} // namespace dorvanel
