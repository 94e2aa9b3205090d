#pragma once

#include <QAccessibleWidget>

namespace dorvanel {

class FormWindow;

// A form's window as assistive technology meets it. A plain widget shown as a top-level window is
// a "filler" to it, which then has no window to announce: this one is a window, a frame to AT-SPI.
// Its press action starts a run as a click does; the run is posted, so the call returns at once.
class AccessibleFormWindow final : public QAccessibleWidget {
public:
    explicit AccessibleFormWindow(FormWindow& window);

    [[nodiscard]] QStringList actionNames() const override;
    [[nodiscard]] QString localizedActionDescription(const QString& name) const override;
    void doAction(const QString& name) override;

    // Makes every form window's interface one of these, from the first call on.
    static void install();
};

} // namespace dorvanel
