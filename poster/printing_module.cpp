#include "printing_module.h"

#include <QPrintDialog>
#include <QPrinter>
#include <type_traits>

namespace dorvanel {

namespace {

// Every printer handed out is one of these.
QPrinter& printerOf(QPagedPaintDevice& device) {
    return static_cast<QPrinter&>(device);
}

QPagedPaintDevice* openPrinter(const char* jobName) {
    auto* printer = new QPrinter(QPrinter::HighResolution);
    printer->setDocName(QString::fromUtf8(jobName));
    return printer;
}

bool askWithDialog(QWidget& window, QPagedPaintDevice& printer) {
    QPrintDialog dialog(&printerOf(printer), &window);
    return dialog.exec() == QDialog::Accepted;
}

void abort(QPagedPaintDevice& printer) {
    printerOf(printer).abort();
}

constexpr Printing kPrinting{openPrinter, askWithDialog, abort};

} // namespace

} // namespace dorvanel

const dorvanel::Printing* dorvanelPrinting() {
    return &dorvanel::kPrinting;
}
// A definition that strays from the declaration would be an overload beside it, which this does
// not let pass.
static_assert(std::is_same_v<decltype(&dorvanelPrinting), DorvanelPrinting*>);
