#pragma once

#include "drawing_surface.h"
#include "form.h"
#include "form_settings.h"
#include "text_box.h"

#include <QWidget>
#include <chrono>
#include <functional>

namespace dorvanel {

using ClickHandler = std::function<void(Form&)>;

// A window made from its stored settings: the picture as its background, two text fields, and
// a click handler run on a click of the drawing area.
//
// Drawings are made on the surface and put on the screen by present(), synchronously, without a
// return to the event loop, as often as the display refreshes and no more; what the last
// presents of a run left is put on the screen when the run ends. They are not kept: wherever the
// windowing system asks for a repaint (an expose, a resize), the picture comes back over them.
//
// A run holds the window: whatever the windowing system sends meanwhile (input, repaints, a
// close request) is handled after it, in the order it came.
class FormWindow final : public QWidget, public Form {
public:
    FormWindow(const FormSettings& settings, ClickHandler onClick, QWidget* parent = nullptr);

    [[nodiscard]] float ScaleWidth() const override;
    [[nodiscard]] float ScaleHeight() const override;
    [[nodiscard]] ColourValue Point(float x, float y) override;
    void Circle(float x, float y, float radius, ColourValue colour, float aspect) override;
    void Print(DynamicNumber value) override;
    [[nodiscard]] TextField& Text1() override { return text1_; }
    [[nodiscard]] TextField& Text2() override { return text2_; }
    void present() override;

    [[nodiscard]] float CurrentX() const noexcept { return currentX_; }
    [[nodiscard]] float CurrentY() const noexcept { return currentY_; }

    // What is drawn and not yet on the screen.
    [[nodiscard]] QRect pendingRect() const noexcept { return surface_.dirtyRect(); }

    // The drawing area as the program sees it, drawings included.
    [[nodiscard]] const QImage& surfaceImage();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitSurface();
    void repaintDrawn();
    [[nodiscard]] std::chrono::nanoseconds frameInterval() const;
    void restoreExposed(const QRegion& region);
    [[nodiscard]] bool deferClose(QEvent& event);
    void runClick();
    void runHandler();

    DrawingSurface surface_;
    TextBox text1_;
    TextBox text2_;
    ClickHandler onClick_;
    float currentX_ = 0;
    float currentY_ = 0;
    bool pressed_ = false;
    bool watchingWindow_ = false;
    bool ended_ = false;
    bool running_ = false;
    int clicksDuringRun_ = 0;
    QRegion exposedDuringRun_;
    bool closeRequeued_ = false;
    std::chrono::steady_clock::time_point nextFrame_;
};

[[nodiscard]] QFont toQFont(const FontSettings& settings);

struct Radii {
    double horizontal;
    double vertical;
};

// The two radii of Circle's ellipse. The radius given is the longer one: the horizontal one for
// an aspect below 1, the vertical one above.
[[nodiscard]] Radii ellipseRadii(float radius, float aspect);

} // namespace dorvanel
