/*
 * Ties the movie command to a window. endRun and finish enable the action, saveRunAsMovie asks for
 * a request, and write draws the field looks here and starts a worker running writeMovie. The
 * worker's progress goes through report, which throttles queued calls to showProgress. Its outcome
 * comes back queued to finish, which joins it and closes the dialog. cancelled_ is the flag both
 * threads share: the dialog's cancel and the destructor set it, and report's false stops the
 * writer.
 */
#include "movie_saving.h"

#include "field_looks.h"
#include "file_formats.h"
#include "form_window.h"
#include "movie_dialog.h"
#include "movie_format.h"
#include "picture_file.h"
#include "progress_dialog.h"
#include "qt_conversions.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QMessageBox>
#include <cmath>

namespace dorvanel {

namespace {

// Often enough for a smooth bar, seldom enough to cost the worker nothing.
constexpr int kReportMilliseconds = 100;
// The bar's range: a share of 0.5 shows as 500.
constexpr int kProgressSteps = 1000;

} // namespace

MovieSaving::MovieSaving(FormWindow& window, const FormSettings& settings,
                         const RunRecording& recording)
    : window_(window), settings_(settings), ask_(SaveFileDialog::ask<MovieDialog, MovieRequest>),
      action_(QCoreApplication::translate("MovieSaving", "Save Run As &Movie…")),
      recording_(recording) {
    action_.setEnabled(false); // until a run has completed
    window.actions().add(action_, Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    connect(&action_, &QAction::triggered, this, [this] { saveRunAsMovie(); });
    window.runs().watch(*this);
}

MovieSaving::~MovieSaving() {
    window_.runs().unwatch(*this);
    // Set before the join so the worker's next report returns false and writeMovie stops with
    // Cancelled rather than finishing the movie.
    cancelled_ = true;
    if (worker_.joinable())
        worker_.join();
}

Form& MovieSaving::beginRun(Form& form) {
    return form;
}

void MovieSaving::endRun(bool completed) {
    if (completed)
        action_.setEnabled(!isWriting());
}

void MovieSaving::saveRunAsMovie() {
    // One worker thread is held, so a second movie cannot start until the first is done.
    if (!recording_.lastRun() || isWriting())
        return;
    const QString name =
        pictureFileName(QCoreApplication::applicationName(), QDateTime::currentDateTime(),
                        QLatin1String(movieFormats().front().extension));
    // Only the path is suggested, named from the program and the time with the first format's
    // extension; length and rate keep MovieRequest's defaults.
    const auto request = ask_(window_, {QDir(pictureFolder()).filePath(name)});
    if (request)
        write(*request);
}

// The fields' looks are drawn here, where widgets may draw; the frames and the encoding are the
// worker's. The worker holds the run it records, whatever runs come meanwhile.
void MovieSaving::write(const MovieRequest& request) {
    const std::shared_ptr<const RecordedRun> run = recording_.lastRun();
    auto looks =
        std::make_shared<const FieldLooks>(settings_, *run, run->start().area.devicePixelRatio());
    writingLabel_ = QCoreApplication::translate("MovieSaving", "Writing %1…")
                        .arg(QDir::toNativeSeparators(request.path));
    progress_ =
        openProgressDialog(window_, writingLabel_,
                           QCoreApplication::translate("MovieSaving", "Cancel"), kProgressSteps);
    connect(progress_.get(), &QProgressDialog::canceled, this, [this] { cancelled_ = true; });
    action_.setEnabled(false);
    cancelled_ = false;
    writing_.start();
    sinceReport_.start();
    worker_ = std::thread([this, run, looks, request, style = drawingStyle(settings_)] {
        const WriteOutcome outcome =
            writeMovie(*run, *looks, style, request, [this](double done) { return report(done); });
        // finish touches the dialog and joins the worker, so it must run on this object's thread.
        QMetaObject::invokeMethod(
            this, [this, request, outcome] { finish(request, outcome); }, Qt::QueuedConnection);
    });
}

// On the worker's thread.
bool MovieSaving::report(double done) {
    // A share of 1.0 always gets through, so the bar reaches its end.
    if (sinceReport_.hasExpired(kReportMilliseconds) || done >= 1.0) {
        sinceReport_.restart();
        QMetaObject::invokeMethod(
            this, [this, done] { showProgress(done); }, Qt::QueuedConnection);
    }
    return !cancelled_;
}

// The time left is told once a twentieth is done: before, the start's own work (a GIF's palette)
// makes any estimate wild.
void MovieSaving::showProgress(double done) {
    if (!progress_)
        return;
    constexpr double kShareForAnEstimate = 0.05;
    if (done >= kShareForAnEstimate) {
        const double elapsed = static_cast<double>(writing_.elapsed()) / 1000.0;
        // Elapsed time scaled by what is left over what is done: 10 s at 0.25 done gives 30 s
        // left.
        const long long left = std::llround(elapsed / done * (1.0 - done));
        progress_->setLabelText(QCoreApplication::translate("MovieSaving", "%1\nAbout %2 s left.")
                                    .arg(writingLabel_)
                                    .arg(left));
    }
    progress_->setValue(static_cast<int>(done * kProgressSteps));
}

void MovieSaving::finish(const MovieRequest& request, const WriteOutcome& outcome) {
    // The worker posted this as its last act, so the join is prompt and leaves worker_ unjoinable,
    // which is what isWriting reads.
    worker_.join();
    progress_.reset();
    action_.setEnabled(recording_.lastRun() != nullptr);
    // A cancelled write shows nothing; only a failure warns.
    if (outcome.status == WriteOutcome::Status::Failed)
        QMessageBox::warning(
            &window_, QCoreApplication::applicationName(),
            QCoreApplication::translate("MovieSaving", "Cannot save the movie as %1: %2.")
                .arg(QDir::toNativeSeparators(request.path), outcome.failure));
}

WindowHelp MovieSaving::help() {
    return {QT_TRANSLATE_NOOP("CommandLine",
                              "Once a run has ended, Ctrl+Shift+S saves it as a movie (%1).\n"),
            [] { return formatNames(movieFormats()); }};
}

} // namespace dorvanel
