#pragma once

#include <QCoreApplication>
#include <QProgressDialog>
#include <QString>
#include <QWidget>
#include <memory>

namespace dorvanel {

// The progress of work a window goes on beside: shown at once, over the window but not holding
// it, staying at its end until its owner closes it.
[[nodiscard]] inline std::unique_ptr<QProgressDialog>
openProgressDialog(QWidget& window, const QString& label, const QString& cancel, int steps) {
    auto progress = std::make_unique<QProgressDialog>(label, cancel, 0, steps, &window);
    progress->setWindowTitle(QCoreApplication::applicationName());
    progress->setWindowModality(Qt::NonModal);
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    progress->setMinimumDuration(0);
    progress->setValue(0);
    return progress;
}

} // namespace dorvanel
