#include "poster_dialog.h"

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

PosterDialog::PosterDialog(QWidget* parent, const PosterRequest& suggested)
    : QDialog(parent), folder_(QFileInfo(suggested.path).absolutePath()),
      file_(QDir::toNativeSeparators(suggested.path)),
      browse_(QCoreApplication::translate("PosterDialog", "&Browse…")),
      buttons_(QDialogButtonBox::Save | QDialogButtonBox::Cancel) {
    setWindowTitle(QCoreApplication::translate("PosterDialog", "Save Poster"));
    for (const int scale : kPosterScales)
        scale_.addItem(
            QCoreApplication::translate("PosterDialog", "%1 × the window's size").arg(scale),
            scale);
    scale_.setCurrentIndex(scale_.findData(suggested.scale));
    for (const PosterPage& page : kPosterPages)
        page_.addItem(QLatin1String(page.name), page.id);
    page_.setCurrentIndex(page_.findData(suggested.page));
    orientation_.addItem(QCoreApplication::translate("PosterDialog", "Landscape"),
                         QPageLayout::Landscape);
    orientation_.addItem(QCoreApplication::translate("PosterDialog", "Portrait"),
                         QPageLayout::Portrait);
    orientation_.setCurrentIndex(orientation_.findData(suggested.orientation));

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(&file_, 1);
    fileRow->addWidget(&browse_);
    auto* form = new QFormLayout(this);
    form->addRow(labelFor(file_, QCoreApplication::translate("PosterDialog", "&File:")), fileRow);
    form->addRow(
        labelFor(scale_, QCoreApplication::translate("PosterDialog", "&Scale (PNG, JPEG):")),
        &scale_);
    form->addRow(labelFor(page_, QCoreApplication::translate("PosterDialog", "&Page (PDF):")),
                 &page_);
    form->addRow(
        labelFor(orientation_, QCoreApplication::translate("PosterDialog", "&Orientation (PDF):")),
        &orientation_);
    form->addRow(&buttons_);
    file_.setMinimumWidth(file_.fontMetrics().averageCharWidth() * 64);

    connect(&browse_, &QPushButton::clicked, this, [this] { browse(); });
    connect(&buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(&buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(&file_, &QLineEdit::textChanged, this, [this] { followFormat(); });
    browse_.setAutoDefault(false);
    buttons_.button(QDialogButtonBox::Save)->setDefault(true);
    followFormat();

    // The name selected and the folder not: what the user types replaces the name.
    const QString name = QFileInfo(suggested.path).fileName();
    file_.setSelection(static_cast<int>(file_.text().size() - name.size()),
                       static_cast<int>(name.size()));
    file_.setFocus();
}

void PosterDialog::followFormat() {
    const PosterFormat* format = posterFormatFor(request().path);
    const bool pdf = format && format->kind == PosterFormat::Kind::Pdf;
    scale_.setEnabled(!format || format->kind == PosterFormat::Kind::Picture);
    page_.setEnabled(pdf);
    orientation_.setEnabled(pdf);
    buttons_.button(QDialogButtonBox::Save)->setEnabled(!file_.text().trimmed().isEmpty());
}

PosterRequest PosterDialog::request() const {
    QString path =
        QDir(folder_).absoluteFilePath(QDir::fromNativeSeparators(file_.text().trimmed()));
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + QLatin1String(posterFormats().front().extension);
    return {path, scale_.currentData().toInt(),
            static_cast<QPageSize::PageSizeId>(page_.currentData().toInt()),
            static_cast<QPageLayout::Orientation>(orientation_.currentData().toInt())};
}

void PosterDialog::browse() {
    const QString chosen = QFileDialog::getSaveFileName(
        this, QCoreApplication::translate("PosterDialog", "Save Poster"), request().path,
        posterNameFilters());
    if (!chosen.isEmpty())
        file_.setText(QDir::toNativeSeparators(chosen));
}

std::optional<PosterRequest> PosterDialog::ask(QWidget& window, const PosterRequest& suggested) {
    PosterDialog dialog(&window, suggested);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.request();
}

} // namespace dorvanel
