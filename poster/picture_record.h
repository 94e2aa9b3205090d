#pragma once

#include "area_watcher.h"
#include "drawing_surface.h"
#include "dynamic_number.h"
#include "form.h"

#include <QImage>
#include <QRegion>
#include <QSize>
#include <cstddef>
#include <functional>
#include <variant>
#include <vector>

namespace dorvanel {

class SurfaceForm;

// What made the picture of a drawing area as it stands: its size and the picture's placement,
// then every drawing since, in order, with the regions where the picture was put back over them.
// Enough to draw the picture again at any scale, or as vectors.
struct RecordedPicture {
    struct Ellipse {
        float x, y, radius;
        ColourValue colour;
        float aspect;
    };
    struct Printed {
        float x, y; // the text's top-left corner
        DynamicNumber value;
    };
    using Drawing = std::variant<Ellipse, Printed>;
    struct Restore {
        std::size_t after; // the drawings before it
        QRegion region;
    };
    // Drawings older than the record keeps, drawn into one picture at a scale: they stand
    // beneath the drawings kept.
    struct Flattened {
        QImage picture; // of the area, at its scale as its device pixel ratio
    };

    QSize size;
    DrawingSurface::Placement placement = DrawingSurface::Placement::AtOwnSize;
    Flattened flattened;
    std::vector<Drawing> drawings;
    std::vector<Restore> restores;

    // Each stretch of drawings between two restores, with the part of the area where it still
    // shows: the area less every restore after it. Flattened drawings come first, as `flattened`.
    struct Stretch {
        std::size_t begin, end;
        QRegion shown;
    };
    [[nodiscard]] std::vector<Stretch> stretches() const;
    // Where the flattened drawings still show.
    [[nodiscard]] QRegion flattenedShown() const;
    [[nodiscard]] std::size_t ellipseCount() const;
};

// Keeps the record of a window's drawing area as the area changes. The memory is bounded: past
// kKeptDrawings drawings (about 740 runs at the stored size, 48 MB), the older half is flattened
// into a picture at the largest scale up to kFlattenScale that fits kFlattenBytes.
class PictureRecord final : private AreaWatcher {
public:
    static constexpr std::size_t kKeptDrawings = 1'500'000;
    static constexpr int kFlattenScale = 4;
    static constexpr std::size_t kFlattenBytes = 48u << 20;

    // Draws the older drawings into one picture at the scale: the poster's renderer.
    using Flatten = std::function<QImage(const RecordedPicture& older, int scale)>;

    // Watches the form from its area as it stands: make it before anything is drawn.
    PictureRecord(SurfaceForm& form, Flatten flatten, std::size_t keptDrawings = kKeptDrawings);
    ~PictureRecord();
    PictureRecord(const PictureRecord&) = delete;
    PictureRecord& operator=(const PictureRecord&) = delete;

    [[nodiscard]] const RecordedPicture& picture() const noexcept { return picture_; }

private:
    void drewEllipse(float x, float y, float radius, ColourValue colour, float aspect) override;
    void printed(float x, float y, DynamicNumber value) override;
    void restored(const QRegion& region) override;
    void refitted(QSize size, DrawingSurface::Placement placement) override;

    void keep(const RecordedPicture::Drawing& drawing);
    void flattenOlderHalf();

    SurfaceForm& form_;
    Flatten flatten_;
    RecordedPicture picture_;
    std::size_t limit_ = kKeptDrawings;
};

// The largest scale up to `largest` at which a picture of the area fits `bytes`, at least 1.
[[nodiscard]] int scaleWithin(QSize area, int largest, std::size_t bytes);

} // namespace dorvanel
