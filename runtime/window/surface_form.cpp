#include "surface_form.h"

#include "display_text.h"

#include <QScreen>
#include <cmath>

namespace dorvanel {

Radii ellipseRadii(float radius, float aspect) {
    const double r = std::fabs(static_cast<double>(radius));
    const double a = std::fabs(static_cast<double>(aspect));
    return a < 1 ? Radii{r, r * a} : Radii{r / a, r};
}

SurfaceForm::SurfaceForm(QWidget& window, DrawingSurface& surface, TextField& text1,
                         TextField& text2)
    : window_(window), surface_(surface), text1_(text1), text2_(text2) {}

float SurfaceForm::ScaleWidth() const {
    return static_cast<float>(window_.width());
}

float SurfaceForm::ScaleHeight() const {
    return static_cast<float>(window_.height());
}

ColourValue SurfaceForm::Point(float x, float y) {
    fitSurface();
    const auto pixel = surface_.getPixel(x, y);
    return pixel ? toColourValue(*pixel) : kOutside;
}

void SurfaceForm::Circle(float x, float y, float radius, ColourValue colour, float aspect) {
    fitSurface();
    const Radii radii = ellipseRadii(radius, aspect);
    surface_.drawEllipse(QPointF(x, y), radii.horizontal, radii.vertical, toQColor(colour));
    currentX_ = x;
    currentY_ = y;
}

void SurfaceForm::Print(DynamicNumber value) {
    fitSurface();
    surface_.drawText(QPointF(currentX_, currentY_), QString::fromStdString(displayText(value)));
    currentX_ = 0;
    currentY_ += static_cast<float>(surface_.lineHeight());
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

void SurfaceForm::presentAll() {
    const QRegion dirty = surface_.takeDirtyRegion();
    if (!dirty.isEmpty())
        window_.repaint(dirty);
}

const QImage& SurfaceForm::image() {
    fitSurface();
    return surface_.image();
}

void SurfaceForm::fitSurface() {
    surface_.fit(window_.size(), window_.devicePixelRatioF());
}

std::chrono::nanoseconds SurfaceForm::frameInterval() const {
    constexpr double kUsualRefreshRate = 60.0;
    const QScreen* shownOn = window_.screen();
    const double rate =
        shownOn && shownOn->refreshRate() > 1.0 ? shownOn->refreshRate() : kUsualRefreshRate;
    return std::chrono::nanoseconds(static_cast<long long>(1e9 / rate));
}

} // namespace dorvanel
