/*
 * A base dialog for saving: an editable path with Browse…, rows that subclasses insert above the
 * buttons, and Save enabled only while the path is not blank. path() resolves the typed text
 * against the suggested folder and adds the default extension; browse() opens Qt's file dialog at
 * that same resolved path and writes its choice back into the field.
 */
#include "save_file_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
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

SaveFileDialog::SaveFileDialog(QWidget* parent, const QString& suggestedPath, Kind kind)
    : QDialog(parent), kind_(std::move(kind)), folder_(QFileInfo(suggestedPath).absolutePath()),
      file_(QDir::toNativeSeparators(suggestedPath)),
      browse_(QCoreApplication::translate("SaveFileDialog", "&Browse…")),
      buttons_(QDialogButtonBox::Save | QDialogButtonBox::Cancel), form_(new QFormLayout(this)) {
    setWindowTitle(kind_.title);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(&file_, 1);
    fileRow->addWidget(&browse_);
    form_->addRow(labelFor(file_, QCoreApplication::translate("SaveFileDialog", "&File:")),
                  fileRow);
    form_->addRow(&buttons_);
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
    const QString name = QFileInfo(suggestedPath).fileName();
    // Selects only the name: for "/home/x/plot.png", 16 characters, the name "plot.png" has 8, so
    // the selection starts at 8 and runs 8 long.
    file_.setSelection(static_cast<int>(file_.text().size() - name.size()),
                       static_cast<int>(name.size()));
    file_.setFocus();
}

void SaveFileDialog::addRow(const QString& label, QWidget& field) {
    // Inserting at rowCount() - 1 keeps the button box as the last row, so each added row follows
    // the earlier ones but stays above Save and Cancel.
    form_->insertRow(form_->rowCount() - 1, labelFor(field, label), &field);
    QWidget::setTabOrder(lastField_, &field);
    lastField_ = &field;
}

QString SaveFileDialog::path() const {
    QString path =
        QDir(folder_).absoluteFilePath(QDir::fromNativeSeparators(file_.text().trimmed()));
    // A name that already has a suffix keeps it: "plot.png" stays, while "plot" gets a dot and the
    // default extension.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + kind_.defaultExtension;
    return path;
}

void SaveFileDialog::browse() {
    const QString chosen =
        QFileDialog::getSaveFileName(this, kind_.title, path(), kind_.nameFilters);
    if (!chosen.isEmpty())
        file_.setText(QDir::toNativeSeparators(chosen));
}

} // namespace dorvanel
