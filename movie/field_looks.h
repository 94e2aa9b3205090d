#pragma once

#include "form_settings.h"
#include "recorded_run.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <array>

namespace dorvanel {

// How the window's two fields look with each text a run gave them, drawn on the window's thread
// (only there can a widget draw) for frames made on any thread. Drawn without the focus, so
// without a caret.
class FieldLooks {
public:
    FieldLooks(const FormSettings& settings, const RecordedRun& run, qreal pixelRatio);

    // Draws the field as it looks with the text, where it stands on the window.
    void draw(QPainter& painter, int field, const QString& text) const;

private:
    struct Field {
        QRect rect;
        QHash<QString, QImage> looks;
    };
    std::array<Field, 2> fields_;
};

} // namespace dorvanel
