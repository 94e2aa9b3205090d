/*
 * Builds the window's Save Poster and Print commands around a picture record that can redraw older
 * pictures with the window's photograph. Each command first asks the user, through the poster
 * dialog or a print dialog. It then takes a PosterScene snapshot on the window's thread and hands
 * a job to start(), which runs the job on worker_ while a progress dialog shows. The job reports
 * through report(), which queues dialog updates back to the window's thread and reads cancelled_.
 * When the job returns, finish() is queued: it joins the thread, drops the dialog and printer,
 * enables both actions again and warns on failure.
 */
#include "poster_saving.h"

#include "file_formats.h"
#include "form_window.h"
#include "picture_file.h"
#include "poster_dialog.h"
#include "printing_module.h"
#include "program_module.h"
#include "progress_dialog.h"
#include "qt_conversions.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <algorithm>

namespace dorvanel {

namespace {

// The progress dialog's range: report() maps a fraction done in [0, 1] onto it, so 0.25 shows as
// 250.
constexpr int kProgressSteps = 1000;

// Qt's printers, loaded the first time; null, with the reason, if they cannot be.
const Printing* loadPrinting(QString& failure) {
    // resolveModuleEntry fills the reason only when it finds no entry; failure is left alone when
    // loading succeeds.
    QString reason;
    // The entry found by name is cast to the function type printing_module.h declares for it.
    const auto entry = reinterpret_cast<DorvanelPrinting*>(
        resolveModuleEntry(DORVANEL_PRINTING_MODULE, kPrintingEntry, reason));
    if (!entry)
        failure =
            QCoreApplication::translate("PosterSaving", "the printing module cannot be loaded (%1)")
                .arg(reason);
    // The entry is called on each load, and it hands back the module's own Printing table.
    return entry ? entry() : nullptr;
}

// The poster name is the picture name with "-poster" added before its extension: completeBaseName
// drops only the last suffix, so "shot.ext" becomes "shot-poster.ext" in the picture folder.
QString suggestedPath() {
    const QString extension = QLatin1String(posterFormats().front().extension);
    const QString name = pictureFileName(QCoreApplication::applicationName(),
                                         QDateTime::currentDateTime(), extension);
    return QDir(pictureFolder())
        .filePath(QFileInfo(name).completeBaseName() + QStringLiteral("-poster.") + extension);
}

// Prints the page on the printer the dialog set up, at its resolution and in its paper.
WriteOutcome printPage(QPagedPaintDevice& printer, const Printing& printing,
                       const PosterScene& scene, const WriteProgress& progress) {
    // An empty area is turned down before the painter begins, so no job is started on the printer.
    if (scene.size().isEmpty())
        return {WriteOutcome::Status::Failed, emptyArea()};
    QPainter painter;
    if (!painter.begin(&printer))
        return {WriteOutcome::Status::Failed,
                QCoreApplication::translate("PosterSaving", "the printer cannot be used")};
    // The painter starts at the paint rectangle's corner.
    const int resolution = printer.logicalDpiX();
    const QRectF paintRect(QPointF(0, 0), printer.pageLayout().paintRectPixels(resolution).size());
    // A stop asked for through progress aborts the printer job, so a half-drawn page is not
    // printed; Cancelled carries no text, so finish() shows no warning.
    if (!paintPosterPage(painter, scene, paintRect, resolution, progress)) {
        printing.abort(printer);
        return {WriteOutcome::Status::Cancelled, {}};
    }
    // end() returning false means the printer did not accept the finished page.
    if (!painter.end())
        return {WriteOutcome::Status::Failed,
                QCoreApplication::translate("PosterSaving", "the printer did not take the page")};
    return {WriteOutcome::Status::Written, {}};
}

} // namespace

// settings_ and photographs_ are declared before record_, so they are already set when the
// record's redraw lambda is built; the lambda reads them through this.
PosterSaving::PosterSaving(FormWindow& window, const FormSettings& settings,
                           PosterPhotographs photographs)
    : window_(window), settings_(settings), photographs_(std::move(photographs)),
      record_(window.form(),
              [this](const RecordedPicture& older, int scale) {
                  const QImage photograph =
                      placedPhotograph(photographs_, older.size, older.placement, scale);
                  return areaAtScale(older, photograph, drawingStyle(settings_), scale);
              }),
      askPoster_(SaveFileDialog::ask<PosterDialog, PosterRequest>),
      saveAction_(QCoreApplication::translate("PosterSaving", "Save P&oster…")),
      printAction_(QCoreApplication::translate("PosterSaving", "&Print…")) {
    window.actions().add(saveAction_, Qt::CTRL | Qt::SHIFT | Qt::Key_P);
    window.actions().add(printAction_, Qt::CTRL | Qt::Key_P);
    // The triggered signal's checked argument is ignored.
    connect(&saveAction_, &QAction::triggered, this, [this] { savePoster(); });
    connect(&printAction_, &QAction::triggered, this, [this] { print(); });
}

// The flag makes the job's next report() return false, so the join below waits only until the job
// notices.
PosterSaving::~PosterSaving() {
    cancelled_ = true;
    if (worker_.joinable())
        worker_.join();
}

// The fields' looks are images: never finer than the largest picture poster's, which a tiny
// window on a large page would otherwise ask for.
PosterScene PosterSaving::scene(qreal pixelRatio) const {
    // The texts are read once, so the fields' looks and the texts painted over them are the same
    // strings.
    const std::array<QString, 2> texts = {window_.text1().text(), window_.text2().text()};
    // The looks' ratio is capped at the largest poster scale: if that were 4, a pixel ratio of 12
    // would give looks at 4.
    const qreal finest = *std::max_element(std::begin(kPosterScales), std::end(kPosterScales));
    auto looks = std::make_shared<const FieldLooks>(
        settings_, std::array<QStringList, 2>{QStringList{texts[0]}, QStringList{texts[1]}},
        std::min(pixelRatio, finest));
    return {record_.picture(), photographs_, std::move(looks), texts, drawingStyle(settings_)};
}

void PosterSaving::savePoster() {
    // One job at a time: worker_ stays joinable until finish() joins it.
    if (isWriting())
        return;
    // An empty optional means the user declined.
    const auto request = askPoster_(window_, {suggestedPath()});
    if (!request)
        return;
    // PDF requests fit the page, SVG requests use the default scale, and picture requests use
    // their own scale.
    auto scene = std::make_shared<const PosterScene>(
        this->scene(posterPixelRatio(*request, record_.picture().size)));
    // The failure text keeps %2 open; finish() fills it with the outcome's failure. The job copies
    // the request and shares the scene, so it depends on no local of this call.
    start(QCoreApplication::translate("PosterSaving", "Writing %1…")
              .arg(QDir::toNativeSeparators(request->path)),
          QCoreApplication::translate("PosterSaving", "Cannot save the poster as %1: %2.")
              .arg(QDir::toNativeSeparators(request->path)),
          [scene, request = *request](const WriteProgress& progress) {
              return writePoster(*scene, request, progress);
          });
}

void PosterSaving::print() {
    if (isWriting())
        return;
    // One failure text serves both a module that cannot be loaded and a job that fails.
    const QString failureText = QCoreApplication::translate("PosterSaving", "Cannot print: %1.");
    QString failure;
    const Printing* printing = loadPrinting(failure);
    if (!printing) {
        QMessageBox::warning(&window_, QCoreApplication::applicationName(),
                             failureText.arg(failure));
        return;
    }
    // printer_ owns the printer openPrinter returns, and it replaces any printer left from an
    // earlier print().
    printer_.reset(printing->openPrinter(qUtf8Printable(QCoreApplication::applicationName())));
    // The default poster page is set before the dialog, so the dialog starts from it.
    printer_->setPageLayout(posterPageLayout(kDefaultPosterPage, kDefaultPosterOrientation));
    const AskForPrinter& ask = askPrinter_ ? askPrinter_ : printing->askWithDialog;
    // On a decline, printer_ is kept until the next print() or finish() resets it.
    if (!ask(window_, *printer_))
        return;
    // Example: an 800×600 area within a 4800×3000 paint rectangle gives fitScale min(6, 5) = 5 as
    // the looks' ratio.
    const QRectF paintRect = printer_->pageLayout().paintRectPixels(printer_->logicalDpiX());
    auto scene = std::make_shared<const PosterScene>(
        this->scene(fitScale(record_.picture().size, paintRect.size())));
    start(QCoreApplication::translate("PosterSaving", "Printing…"), failureText,
          [scene, printer = printer_.get(), printing](const WriteProgress& progress) {
              return printPage(*printer, *printing, *scene, progress);
          });
}

// The looks and the record are taken here, where widgets may draw; the drawing and the writing
// are the worker's.
void PosterSaving::start(const QString& label, const QString& failureText, Job job) {
    progress_ = openProgressDialog(
        window_, label, QCoreApplication::translate("PosterSaving", "Cancel"), kProgressSteps);
    // The flag is seen by the worker at its next report().
    connect(progress_.get(), &QProgressDialog::canceled, this, [this] { cancelled_ = true; });
    saveAction_.setEnabled(false);
    printAction_.setEnabled(false);
    // The flag is cleared before the thread starts, so a cancel from an earlier job or the
    // destructor does not stop this one.
    cancelled_ = false;
    worker_ = std::thread([this, failureText, job = std::move(job)] {
        const WriteOutcome outcome = job([this](double done) { return report(done); });
        // finish() is queued onto this object's thread, where the worker can be joined and widgets
        // touched.
        QMetaObject::invokeMethod(
            this, [this, failureText, outcome] { finish(failureText, outcome); },
            Qt::QueuedConnection);
    });
}

// On the worker's thread.
bool PosterSaving::report(double done) {
    // The update is queued so the dialog is changed only on the window's thread.
    QMetaObject::invokeMethod(
        this,
        [this, done] {
            if (progress_)
                progress_->setValue(static_cast<int>(done * kProgressSteps));
        },
        Qt::QueuedConnection);
    // Reading the atomic flag lets the job stop at its next check.
    return !cancelled_;
}

void PosterSaving::finish(const QString& failureText, const WriteOutcome& outcome) {
    // The worker has queued finish() as its last step, so the join returns once that thread ends;
    // isWriting() is false from here.
    worker_.join();
    progress_.reset();
    // The printer is dropped only now, when no worker uses it.
    printer_.reset();
    saveAction_.setEnabled(true);
    printAction_.setEnabled(true);
    // Cancelled and written outcomes end quietly.
    if (outcome.status == WriteOutcome::Status::Failed)
        QMessageBox::warning(&window_, QCoreApplication::applicationName(),
                             failureText.arg(outcome.failure));
}

WindowHelp PosterSaving::help() {
    // QT_TRANSLATE_NOOP only marks the text for translation; %1 is filled with the poster formats'
    // names by the function beside it.
    return {QT_TRANSLATE_NOOP("CommandLine",
                              "Ctrl+Shift+P saves the picture as a poster (%1, larger than the\n"
                              "screen), Ctrl+P prints it.\n"),
            [] { return formatNames(posterFormats()); }};
}

} // namespace dorvanel
