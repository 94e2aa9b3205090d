#include "movie_dialog.h"

#include "movie_format.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace dorvanel {

namespace {

QLabel* labelFor(QWidget& field, const QString& text) {
    auto* label = new QLabel(text);
    label->setBuddy(&field);
    return label;
}

} // namespace

MovieDialog::MovieDialog(QWidget* parent, const MovieRequest& suggested)
    : QDialog(parent), folder_(QFileInfo(suggested.path).absolutePath()),
      file_(QDir::toNativeSeparators(suggested.path)),
      browse_(QCoreApplication::translate("MovieDialog", "&Browse…")),
      buttons_(QDialogButtonBox::Save | QDialogButtonBox::Cancel) {
    setWindowTitle(QCoreApplication::translate("MovieDialog", "Save Run As Movie"));
    seconds_.setRange(MovieRequest::kShortest, MovieRequest::kLongest);
    seconds_.setValue(suggested.seconds);
    seconds_.setSuffix(QCoreApplication::translate("MovieDialog", " s"));
    for (const int rate : MovieRequest::kRates)
        rate_.addItem(QCoreApplication::translate("MovieDialog", "%1 frames a second").arg(rate),
                      rate);
    rate_.setCurrentIndex(rate_.findData(suggested.framesPerSecond));

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(&file_, 1);
    fileRow->addWidget(&browse_);
    auto* form = new QFormLayout(this);
    form->addRow(labelFor(file_, QCoreApplication::translate("MovieDialog", "&File:")), fileRow);
    form->addRow(labelFor(seconds_, QCoreApplication::translate("MovieDialog", "&Length:")),
                 &seconds_);
    form->addRow(labelFor(rate_, QCoreApplication::translate("MovieDialog", "Frame &rate:")),
                 &rate_);
    form->addRow(&buttons_);
    file_.setMinimumWidth(file_.fontMetrics().averageCharWidth() * 64);

    connect(&browse_, &QPushButton::clicked, this, [this] { browse(); });
    connect(&buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(&buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(&file_, &QLineEdit::textChanged, this, [this](const QString& text) {
        buttons_.button(QDialogButtonBox::Save)->setEnabled(!text.trimmed().isEmpty());
    });
    browse_.setAutoDefault(false);
    buttons_.button(QDialogButtonBox::Save)->setDefault(true);

    // The name selected and the folder not: what the user types replaces the name.
    const QString name = QFileInfo(suggested.path).fileName();
    file_.setSelection(static_cast<int>(file_.text().size() - name.size()),
                       static_cast<int>(name.size()));
    file_.setFocus();
}

MovieRequest MovieDialog::request() const {
    QString path =
        QDir(folder_).absoluteFilePath(QDir::fromNativeSeparators(file_.text().trimmed()));
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + movieExtensions().first();
    return {path, seconds_.value(), rate_.currentData().toInt()};
}

void MovieDialog::browse() {
    const QString chosen = QFileDialog::getSaveFileName(
        this, QCoreApplication::translate("MovieDialog", "Save Run As Movie"), request().path,
        movieNameFilters());
    if (!chosen.isEmpty())
        file_.setText(QDir::toNativeSeparators(chosen));
}

std::optional<MovieRequest> MovieDialog::ask(QWidget& window, const MovieRequest& suggested) {
    MovieDialog dialog(&window, suggested);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.request();
}

} // namespace dorvanel
