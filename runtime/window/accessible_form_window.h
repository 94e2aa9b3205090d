#pragma once

#include <QAccessibleWidget>

namespace dorvanel {

class FormWindow;

// A form's window as assistive technology meets it. A plain widget shown as a top-level window is
// a "filler" to it, which then has no window to announce: this one is a window, a frame to AT-SPI.
class AccessibleFormWindow final : public QAccessibleWidget {
public:
    explicit AccessibleFormWindow(FormWindow& window);

    // Makes every form window's interface one of these, from the first call on.
    static void install();
};

} // namespace dorvanel
