#pragma once

#include "poster_format.h"
#include "save_file_dialog.h"

#include <QComboBox>

namespace dorvanel {

// Asks where to save a poster and, as its extension decides, at what scale (a picture) or on what
// page (a PDF); a name without an extension is a PNG.
class PosterDialog final : public SaveFileDialog {
public:
    PosterDialog(QWidget* parent, const PosterRequest& suggested);

    [[nodiscard]] PosterRequest request() const;

private:
    // Only the choices the file's format takes are open.
    void followFormat();

    QComboBox scale_;
    QComboBox page_;
    QComboBox orientation_;
};

} // namespace dorvanel
