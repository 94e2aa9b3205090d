/*
 * Reports an exception that ends the run, translating its message only for out of memory and the
 * runtime's own errors, then asks the event loop to end with status 1.
 */
#include "runtime_error_exit.h"

#include "runtime_error.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <cstdio>
#include <new>

namespace dorvanel {

namespace {

constexpr int kRuntimeErrorStatus = 1;

// The runtime's own messages, in the user's language.
QString plainMessage(const std::exception& error) {
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return QCoreApplication::translate("RuntimeError", "Out of memory");
    // A RuntimeError's what() text is itself the lookup key in the catalogue; any other
    // exception's text is shown as it is, untranslated.
    if (dynamic_cast<const RuntimeError*>(&error))
        return QCoreApplication::translate("RuntimeError", error.what());
    return QString::fromUtf8(error.what());
}

} // namespace

void endWithRuntimeError(QWidget& window, const std::exception& error) {
    const QString name = QCoreApplication::applicationName();
    const QString message = plainMessage(error);
    // Written and flushed before the modal box, so the message is out even while the box waits for
    // the user.
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(name), qUtf8Printable(message));
    std::fflush(stderr);
    QMessageBox box(QMessageBox::Critical, name, message, QMessageBox::Ok, &window);
    box.exec();
    QCoreApplication::exit(kRuntimeErrorStatus);
}

} // namespace dorvanel
