#include "accessible_form_window.h"

#include "form_window.h"

namespace dorvanel {

namespace {

QAccessibleInterface* makeInterface(const QString&, QObject* object) {
    auto* window = dynamic_cast<FormWindow*>(object);
    return window ? new AccessibleFormWindow(*window) : nullptr;
}

} // namespace

AccessibleFormWindow::AccessibleFormWindow(FormWindow& window)
    : QAccessibleWidget(&window, QAccessible::Window) {}

void AccessibleFormWindow::install() {
    static const bool installed = (QAccessible::installFactory(makeInterface), true);
    (void)installed;
}

} // namespace dorvanel
