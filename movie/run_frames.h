#pragma once

#include "drawing_surface.h"
#include "field_looks.h"
#include "form_view.h"
#include "recorded_run.h"
#include "surface_form.h"

#include <QImage>
#include <array>
#include <cstddef>

namespace dorvanel {

// The window's pictures over a recorded run: its calls replayed, in order, onto a drawing surface
// of its own, with the fields drawn over. Works on any thread.
class RunFrames {
public:
    RunFrames(const RecordedRun& run, const FieldLooks& fields, DrawingSurface::Style style);

    // The window once the run's first `steps` steps are drawn.
    [[nodiscard]] QImage after(int steps);

    // The same picture painted with its top-left corner at the painter's origin, with no copy.
    void paintAfter(QPainter& painter, int steps);

private:
    class AreaView final : public FormView {
    public:
        AreaView(QSize size, qreal pixelRatio) : size_(size), pixelRatio_(pixelRatio) {}
        [[nodiscard]] QSize areaSize() const override { return size_; }
        [[nodiscard]] qreal areaPixelRatio() const override { return pixelRatio_; }
        [[nodiscard]] double refreshRate() const override { return 0; }
        void repaintArea(const QRegion&) override {}

    private:
        QSize size_;
        qreal pixelRatio_;
    };
    // The fields are drawn from their looks, so the form's own fields write nowhere.
    class NoField final : public TextField {
    public:
        void setText(std::string_view) override {}
    };

    // Brings the drawing to the step: forward call by call, backward from the run's start.
    void drawUpTo(int steps);
    void replay(const RecordedRun::Call& call);
    void paintFields(QPainter& painter) const;

    const RecordedRun& run_;
    const FieldLooks& fields_;
    AreaView view_;
    NoField noField_;
    SurfaceForm form_;
    std::size_t replayed_ = 0; // calls
    std::array<QString, 2> texts_;
};

// The steps shown at a moment of a showing of the run, a movie's frame or a playback's time: the
// run's steps spread evenly over its length, none at its start and all at its end, so that at
// `elapsed` of `length` the first round(elapsed × steps / length) are drawn. A length of 0 or
// less shows them all.
[[nodiscard]] int stepsShownAt(long long elapsed, long long length, int steps);

} // namespace dorvanel
