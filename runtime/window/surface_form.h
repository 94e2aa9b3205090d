#pragma once

#include "area_watcher.h"
#include "drawing_surface.h"
#include "form.h"
#include "form_view.h"

#include <chrono>
#include <vector>

namespace dorvanel {

// The Form a click handler draws on: its calls made on a drawing surface that follows the size
// and pixel ratio of the view showing it, its current position, and presents that put the
// drawings on the view.
//
// Presents are synchronous, without a return to the event loop, as often as the display refreshes
// and no more; presentAll() puts what the last presents of a run left on the screen.
class SurfaceForm final : public Form {
public:
    SurfaceForm(FormView& view, DrawingSurface surface, TextField& text1, TextField& text2);

    // The view's extent, in its own pixels.
    [[nodiscard]] float ScaleWidth() const override;
    [[nodiscard]] float ScaleHeight() const override;
    [[nodiscard]] ColourValue Point(float x, float y) override;
    void Circle(float x, float y, float radius, ColourValue colour, float aspect) override;
    void Print(DynamicNumber value) override;
    [[nodiscard]] TextField& Text1() override { return text1_; }
    [[nodiscard]] TextField& Text2() override { return text2_; }
    void present() override;

    // Where the next Print writes: the handler's coordinates, singles like its own.
    [[nodiscard]] float currentX() const noexcept { return currentX_; }
    [[nodiscard]] float currentY() const noexcept { return currentY_; }

    // Takes up where another form left off: its area's image and its current position.
    void startFrom(const QImage& area, QPointF position);

    // Repaints whatever is drawn and not yet on the screen, now.
    void presentAll();

    // The drawing area as the program sees it, drawings included.
    [[nodiscard]] const QImage& image();

    // Copies the region of the area to a painter on the view.
    void paint(QPainter& painter, const QRegion& region);

    // Puts the picture back over the drawings in the region; the view repaints it.
    void restore(const QRegion& region);

    // Follows the view's size and pixel ratio; a change of either drops the drawings.
    void fitToView();

    // Tells the watcher of every change to the area's picture from now on, after those watching
    // already, starting with the area as it stands; watch before anything is drawn.
    void watch(AreaWatcher& watcher);
    void unwatch(AreaWatcher& watcher);

private:
    [[nodiscard]] DrawingSurface& fittedSurface();
    [[nodiscard]] std::chrono::nanoseconds frameInterval() const;

    FormView& view_;
    DrawingSurface surface_;
    TextField& text1_;
    TextField& text2_;
    float currentX_ = 0;
    float currentY_ = 0;
    std::chrono::steady_clock::time_point nextFrame_;
    std::vector<AreaWatcher*> watchers_;
};

struct Radii {
    double horizontal;
    double vertical;
};

// The two radii of Circle's ellipse. The radius given is the longer one: the horizontal one for
// an aspect below 1, the vertical one above.
[[nodiscard]] Radii ellipseRadii(float radius, float aspect);

} // namespace dorvanel
