#pragma once

#include "drawing_surface.h"
#include "form_settings.h"
#include "line_edit_field.h"
#include "surface_form.h"
#include "text_box.h"

#include <QWidget>
#include <functional>

namespace dorvanel {

using ClickHandler = std::function<void(Form&)>;

// A window made from its stored settings: the picture as its background, two text fields, and
// a click handler run on a click of the drawing area, drawing on the window's form.
//
// Drawings are not kept: wherever the windowing system asks for a repaint (an expose, a resize),
// the picture comes back over them.
//
// A run holds the window: whatever the windowing system sends meanwhile (input, repaints, a
// close request) is handled after it, in the order it came.
class FormWindow final : public QWidget {
public:
    FormWindow(const FormSettings& settings, ClickHandler onClick, QWidget* parent = nullptr);

    // What the handler draws on and writes to.
    [[nodiscard]] SurfaceForm& form() noexcept { return form_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitSurface();
    void restoreExposed(const QRegion& region);
    [[nodiscard]] bool deferClose(QEvent& event);
    void handleClick();
    void runHandler();

    DrawingSurface surface_;
    TextBox text1_;
    TextBox text2_;
    LineEditField field1_;
    LineEditField field2_;
    SurfaceForm form_;
    ClickHandler onClick_;
    bool pressed_ = false;
    bool watchingWindow_ = false;
    bool ended_ = false;
    bool running_ = false;
    int clicksDuringRun_ = 0;
    QRegion exposedDuringRun_;
    bool closeRequeued_ = false;
};

[[nodiscard]] QFont toQFont(const FontSettings& settings);

// The window's size in pixels, as its settings store it.
[[nodiscard]] QSize clientSize(const FormSettings& settings);

// How the window's drawing surface draws: its background, text colour, pen and font.
[[nodiscard]] DrawingSurface::Style drawingStyle(const FormSettings& settings);

} // namespace dorvanel
