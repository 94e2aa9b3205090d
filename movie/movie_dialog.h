#pragma once

#include "movie_request.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <optional>

namespace dorvanel {

// Asks where to save a run's movie, how long it lasts and at what frame rate. The file's name
// comes selected, so that typing a name and pressing Enter takes the defaults for the rest; a
// name alone goes into the suggested folder, and without an extension it is an MP4.
class MovieDialog final : public QDialog {
public:
    MovieDialog(QWidget* parent, const MovieRequest& suggested);

    [[nodiscard]] MovieRequest request() const;

    // Qt's way of asking; nothing if the user declines.
    [[nodiscard]] static std::optional<MovieRequest> ask(QWidget& window,
                                                         const MovieRequest& suggested);

private:
    void browse();

    QString folder_;
    QLineEdit file_;
    QPushButton browse_;
    QSpinBox seconds_;
    QComboBox rate_;
    QDialogButtonBox buttons_;
};

} // namespace dorvanel
