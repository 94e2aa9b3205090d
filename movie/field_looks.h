#pragma once

#include "form_settings.h"
#include "recorded_run.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>

namespace dorvanel {

// How the window's two fields look with each text a run gave them, drawn on the window's thread
// (only there can a widget draw) for frames made on any thread. Drawn without the focus, so
// without a caret.
class FieldLooks {
public:
    FieldLooks(const FormSettings& settings, const RecordedRun& run, qreal pixelRatio);
    // The looks of each field with the texts given for it.
    FieldLooks(const FormSettings& settings, const std::array<QStringList, 2>& texts,
               qreal pixelRatio);

    // Draws the field as it looks with the text, where it stands on the window.
    void draw(QPainter& painter, int field, const QString& text) const;

    // Where the field stands on the window, and its look with the text.
    [[nodiscard]] QRect rect(int field) const {
        return fields_[static_cast<std::size_t>(field)].rect;
    }
    [[nodiscard]] QImage look(int field, const QString& text) const {
        return fields_[static_cast<std::size_t>(field)].looks.value(text);
    }

private:
    struct Field {
        QRect rect;
        QHash<QString, QImage> looks;
    };
    std::array<Field, 2> fields_;
};

} // namespace dorvanel
