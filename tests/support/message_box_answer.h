#pragma once

// Answers the message boxes a test's action brings up, which would otherwise wait for a user.
#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>

namespace dorvanel {

// While it lives, every message box that comes is read and accepted.
class MessageBoxAnswer {
public:
    MessageBoxAnswer() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                said_ = box->text();
                box->accept();
            }
        });
        timer_.start(10);
    }

    // The last box's text; empty if none came.
    [[nodiscard]] const QString& said() const noexcept { return said_; }

private:
    QTimer timer_;
    QString said_;
};

} // namespace dorvanel
