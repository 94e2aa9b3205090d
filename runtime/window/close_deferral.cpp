#include "close_deferral.h"

#include <QCloseEvent>
#include <QWidget>
#include <QWindow>

namespace dorvanel {

void CloseDeferral::watch(QWindow& window) {
    window.installEventFilter(this);
}

bool CloseDeferral::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Close || closing_)
        return QObject::eventFilter(watched, event);
    event->ignore();
    QMetaObject::invokeMethod(this, &CloseDeferral::closeNow, Qt::QueuedConnection);
    return true;
}

// A widget closes through its native window, whose close request then passes.
void CloseDeferral::closeNow() {
    closing_ = true;
    widget_.close();
    closing_ = false;
}

} // namespace dorvanel
