#pragma once

#include "click_runs.h"
#include "close_deferral.h"
#include "form_settings.h"
#include "form_view.h"
#include "surface_form.h"
#include "text_field_widget.h"
#include "window_actions.h"

#include <QImage>
#include <QWidget>
#include <future>

namespace dorvanel {

// A window made from its stored settings: the picture as its background, two text fields, and
// the click handler run on a click of the drawing area, drawing on the window's form. It turns
// Qt's events for the window into the form's paints and restores and into runs.
//
// Drawings are not kept: wherever the windowing system asks for a repaint (an expose, a resize),
// the picture comes back over them; during a run, once it ends, since the handler samples them.
//
// A run holds the window: whatever the windowing system sends meanwhile (input, repaints, a
// close request) is handled after it, in the order it came.
class FormWindow final : public QWidget, private FormView {
public:
    FormWindow(const FormSettings& settings, ClickHandler onClick, QWidget* parent = nullptr);

    // What the handler draws on and writes to.
    [[nodiscard]] SurfaceForm& form() noexcept { return form_; }

    // The two fields as widgets, for what shows them elsewhere.
    [[nodiscard]] const TextFieldWidget& text1() const noexcept { return text1_; }
    [[nodiscard]] const TextFieldWidget& text2() const noexcept { return text2_; }

    // Its runs, for whatever else may start one; its menu's actions.
    [[nodiscard]] ClickRuns& runs() noexcept { return runs_; }
    [[nodiscard]] WindowActions& actions() noexcept { return actions_; }

    // A view over the whole window, above the drawing area and the fields: it follows the
    // window's size, and the clicks and keys go on to what lies below. Null for none.
    void setCover(QWidget* cover);

    // Whether the picture is scaled to cover the drawing area, as full screen always draws it,
    // rather than lying at its own size in the corner. A change drops the drawings, as a resize
    // does.
    void setPictureCovers(bool covers);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FormWindow(std::future<QImage> photograph, const FormSettings& settings, ClickHandler onClick,
               QWidget* parent);

    [[nodiscard]] QSize areaSize() const override;
    [[nodiscard]] qreal areaPixelRatio() const override;
    [[nodiscard]] double refreshRate() const override;
    void repaintArea(const QRegion& region) override;
    [[nodiscard]] DrawingSurface::Placement picturePlacement() const override;

    void restoreExposed(const QRegion& region);
    void finishRun();

    TextFieldWidget text1_;
    TextFieldWidget text2_;
    SurfaceForm form_;
    ClickRuns runs_;
    WindowActions actions_;
    CloseDeferral closeDeferral_;
    QRegion exposedDuringRun_;
    QWidget* cover_ = nullptr;
    bool pictureCovers_ = false;
    bool pressed_ = false;
    bool watchingWindow_ = false;
};

} // namespace dorvanel
