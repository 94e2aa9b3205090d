#pragma once

#include "poster_format.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

namespace dorvanel {

// Asks where to save a poster and, as its extension decides, at what scale (a picture) or on what
// page (a PDF). The file's name comes selected, so that typing a name and pressing Enter takes
// the defaults for the rest; a name alone goes into the suggested folder, and without an
// extension it is a PNG.
class PosterDialog final : public QDialog {
public:
    PosterDialog(QWidget* parent, const PosterRequest& suggested);

    [[nodiscard]] PosterRequest request() const;

    // Qt's way of asking; nothing if the user declines.
    [[nodiscard]] static std::optional<PosterRequest> ask(QWidget& window,
                                                          const PosterRequest& suggested);

private:
    void browse();
    // Only the choices the file's format takes are open.
    void followFormat();

    QString folder_;
    QLineEdit file_;
    QPushButton browse_;
    QComboBox scale_;
    QComboBox page_;
    QComboBox orientation_;
    QDialogButtonBox buttons_;
};

} // namespace dorvanel
