/*
 * Gives assistive technology a window interface for every FormWindow. A factory, installed once,
 * wraps form windows and declines any other object, so Qt falls back to its own interface for
 * those. The interface adds a press action that posts a click to the window's runs.
 */
#include "accessible_form_window.h"

#include "form_window.h"

#include <QCoreApplication>

namespace dorvanel {

namespace {

QAccessibleInterface* makeInterface(const QString&, QObject* object) {
    auto* window = dynamic_cast<FormWindow*>(object);
    return window ? new AccessibleFormWindow(*window) : nullptr;
}

} // namespace

AccessibleFormWindow::AccessibleFormWindow(FormWindow& window)
    : QAccessibleWidget(&window, QAccessible::Window) {}

QStringList AccessibleFormWindow::actionNames() const {
    return QAccessibleWidget::actionNames() << pressAction();
}

QString AccessibleFormWindow::localizedActionDescription(const QString& name) const {
    if (name == pressAction())
        return QCoreApplication::translate("AccessibleFormWindow",
                                           "Runs the drawing animation over the picture");
    return QAccessibleWidget::localizedActionDescription(name);
}

void AccessibleFormWindow::doAction(const QString& name) {
    if (name != pressAction()) {
        QAccessibleWidget::doAction(name);
        return;
    }
    auto* window = static_cast<FormWindow*>(widget());
    // Queued, so doAction returns at once and the run happens later in the event loop.
    QMetaObject::invokeMethod(
        window, [window] { window->runs().click(); }, Qt::QueuedConnection);
}

void AccessibleFormWindow::install() {
    // A function-local static, so the factory is installed on the first call only, however often
    // install is called.
    static const bool installed = (QAccessible::installFactory(makeInterface), true);
    (void)installed;
}

} // namespace dorvanel
