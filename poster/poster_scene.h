#pragma once

#include "area_drawer.h"
#include "field_looks.h"
#include "picture_record.h"
#include "poster_photograph.h"
#include "write_outcome.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <array>
#include <functional>
#include <memory>

namespace dorvanel {

// How often a drawing's progress is heard, in drawings drawn.
inline constexpr std::size_t kDrawingsPerProgress = 4096;

// Everything a poster draws, made on the window's thread and drawn on any: the window's recorded
// picture, its photographs, the fields with their texts and looks at the poster's resolution,
// and the style the window draws in.
struct PosterScene {
    RecordedPicture picture;
    PosterPhotographs photographs;
    std::shared_ptr<const FieldLooks> fields;
    std::array<QString, 2> texts;
    DrawingStyle style;

    [[nodiscard]] QSize size() const noexcept { return picture.size; }

    // The photograph placed in the area at the scale (placedPhotograph()).
    [[nodiscard]] QImage photographAt(qreal scale) const;

    // The drawing area: the photograph, the background beyond it, and the drawings where they
    // still show, painted in the area's coordinates. At a painter's scale of 1 the pixels are
    // the window's own. A null photograph leaves what the painter's device holds as the
    // photograph. False, with the painter's work half done, if the progress said stop.
    bool paintArea(QPainter& painter, const QImage& photograph,
                   const WriteProgress& progress = {}) const;
    // The fields over the area.
    void paintFields(QPainter& painter) const;
};

// The drawing area of the picture, as PosterScene::paintArea() paints it.
bool paintRecordedArea(QPainter& painter, const RecordedPicture& picture, const QImage& photograph,
                       const DrawingStyle& style, const WriteProgress& progress = {});

// The area's picture drawn again at the scale, fields left out: an image of the area's size
// times the scale, with the scale as its device pixel ratio. What the record flattens with.
[[nodiscard]] QImage areaAtScale(const RecordedPicture& picture, const QImage& photograph,
                                 const DrawingStyle& style, int scale);

} // namespace dorvanel
