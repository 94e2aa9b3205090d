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

    // The window once the run's first `steps` steps are drawn. Steps only go forward.
    [[nodiscard]] QImage after(int steps);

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

    void replay(const RecordedRun::Call& call);

    const RecordedRun& run_;
    const FieldLooks& fields_;
    AreaView view_;
    NoField noField_;
    SurfaceForm form_;
    std::size_t replayed_ = 0; // calls
    std::array<QString, 2> texts_;
};

// The step a frame of a movie shows: the run's steps spread evenly over its frames, the first
// frame before any step and the last after all of them.
[[nodiscard]] int stepsShownBy(int frame, int frames, int steps);

} // namespace dorvanel
