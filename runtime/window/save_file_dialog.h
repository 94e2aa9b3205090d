#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <optional>

namespace dorvanel {

// A dialog that asks where to save a file, with the rows its kind adds beneath: the file's name
// comes selected, so that typing a name and pressing Enter takes the defaults for the rest; a
// name alone goes into the suggested folder, and without an extension it takes the default one.
// Browse… opens Qt's file dialog with the kind's filters.
class SaveFileDialog : public QDialog {
public:
    // Qt's way of asking with a dialog of a kind, made from the suggested request: the request
    // it makes, or nothing if the user declines.
    template <typename Dialog, typename Request>
    [[nodiscard]] static std::optional<Request> ask(QWidget& window, const Request& suggested) {
        Dialog dialog(&window, suggested);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.request();
    }

protected:
    struct Kind {
        QString title; // the dialog's, and its file browser's
        QString nameFilters;
        QString defaultExtension; // without the dot
    };

    SaveFileDialog(QWidget* parent, const QString& suggestedPath, Kind kind);

    // A row beneath the file's and those before it, its label the field's buddy, and its field
    // next in the tab order.
    void addRow(const QString& label, QWidget& field);

    // The file as the user has it now, in full.
    [[nodiscard]] QString path() const;
    [[nodiscard]] QLineEdit& fileField() noexcept { return file_; }

private:
    void browse();

    Kind kind_;
    QString folder_;
    QLineEdit file_;
    QPushButton browse_;
    QDialogButtonBox buttons_;
    QFormLayout* form_;
    QWidget* lastField_ = &browse_; // where the next row's field comes in the tab order
};

} // namespace dorvanel
