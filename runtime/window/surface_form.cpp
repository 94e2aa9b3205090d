#include "surface_form.h"

#include "display_text.h"
#include "qt_conversions.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace dorvanel {

Radii ellipseRadii(float radius, float aspect) {
    const double r = std::fabs(static_cast<double>(radius));
    const double a = std::fabs(static_cast<double>(aspect));
    return a < 1 ? Radii{r, r * a} : Radii{r / a, r};
}

SurfaceForm::SurfaceForm(FormView& view, DrawingSurface surface, TextField& text1, TextField& text2)
    : view_(view), surface_(std::move(surface)), text1_(text1), text2_(text2) {}

float SurfaceForm::ScaleWidth() const {
    return static_cast<float>(view_.areaSize().width());
}

float SurfaceForm::ScaleHeight() const {
    return static_cast<float>(view_.areaSize().height());
}

ColourValue SurfaceForm::Point(float x, float y) {
    const auto pixel = fittedSurface().getPixel(x, y);
    return pixel ? toColourValue(*pixel) : kOutside;
}

void SurfaceForm::Circle(float x, float y, float radius, ColourValue colour, float aspect) {
    const Radii radii = ellipseRadii(radius, aspect);
    fittedSurface().drawEllipse(QPointF(x, y), radii.horizontal, radii.vertical, toQColor(colour));
    for (AreaWatcher* watcher : watchers_)
        watcher->drewEllipse(x, y, radius, colour, aspect);
    currentX_ = x;
    currentY_ = y;
}

void SurfaceForm::Print(DynamicNumber value) {
    DrawingSurface& surface = fittedSurface();
    surface.drawText(QPointF(currentX_, currentY_), QString::fromStdString(displayText(value)));
    for (AreaWatcher* watcher : watchers_)
        watcher->printed(currentX_, currentY_, value);
    currentX_ = 0;
    currentY_ += static_cast<float>(surface.lineHeight());
}

// The display shows at most one new picture per refresh, so a present between two refreshes only
// leaves its drawings for the next one: a run draws far more often than any display refreshes,
// and a repaint costs as much as a step's drawing, or more where the compositor holds the
// buffers. The clock decides, not the display: a present never waits for it.
void SurfaceForm::present() {
    const auto now = std::chrono::steady_clock::now();
    if (now < nextFrame_)
        return;
    nextFrame_ = now + frameInterval();
    presentAll();
}

void SurfaceForm::startFrom(const QImage& area, QPointF position) {
    fittedSurface().load(area);
    currentX_ = static_cast<float>(position.x());
    currentY_ = static_cast<float>(position.y());
}

void SurfaceForm::presentAll() {
    const QRegion dirty = surface_.takeDirtyRegion();
    if (!dirty.isEmpty())
        view_.repaintArea(dirty);
}

const QImage& SurfaceForm::image() {
    return fittedSurface().image();
}

void SurfaceForm::paint(QPainter& painter, const QRegion& region) {
    fittedSurface().paint(painter, region);
}

void SurfaceForm::restore(const QRegion& region) {
    fittedSurface().restore(region);
    for (AreaWatcher* watcher : watchers_)
        watcher->restored(region);
}

// The one place where the surface follows the view. The view calls it as it resizes; whoever
// draws, samples or paints calls it first too, for a pixel ratio may change without a resize.
void SurfaceForm::fitToView() {
    if (!surface_.fit(view_.areaSize(), view_.areaPixelRatio(), view_.picturePlacement()))
        return;
    for (AreaWatcher* watcher : watchers_)
        watcher->refitted(surface_.size(), surface_.placement());
}

void SurfaceForm::watch(AreaWatcher& watcher) {
    fitToView();
    watchers_.push_back(&watcher);
    watcher.refitted(surface_.size(), surface_.placement());
}

void SurfaceForm::unwatch(AreaWatcher& watcher) {
    std::erase(watchers_, &watcher);
}

DrawingSurface& SurfaceForm::fittedSurface() {
    fitToView();
    return surface_;
}

std::chrono::nanoseconds SurfaceForm::frameInterval() const {
    constexpr double kUsualRefreshRate = 60.0;
    const double rate = view_.refreshRate() > 1.0 ? view_.refreshRate() : kUsualRefreshRate;
    return std::chrono::nanoseconds(static_cast<long long>(1e9 / rate));
}

} // namespace dorvanel
