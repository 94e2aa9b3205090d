#pragma once

#include "movie_request.h"
#include "save_file_dialog.h"

#include <QComboBox>
#include <QSpinBox>

namespace dorvanel {

// Asks where to save a run's movie, how long it lasts and at what frame rate; a name without an
// extension is an MP4.
class MovieDialog final : public SaveFileDialog {
public:
    MovieDialog(QWidget* parent, const MovieRequest& suggested);

    [[nodiscard]] MovieRequest request() const;

private:
    QSpinBox seconds_;
    QComboBox rate_;
};

} // namespace dorvanel
