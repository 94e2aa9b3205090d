#pragma once

// The printing module's one entry, declared once for both its sides: the module that defines it
// (and checks its definition against this), and the program that finds it by name when it
// loads the module. Qt's printers and print dialog link Qt Print Support, whose loading and
// relocation every start would otherwise pay for a print it may never make.
#include <QtGlobal>

class QPagedPaintDevice;
class QWidget;

namespace dorvanel {

// What the module does with Qt's printers, through the paint device every printer is.
struct Printing {
    // A printer at its high resolution, the job named as given; the caller owns it.
    QPagedPaintDevice* (*openPrinter)(const char* jobName);
    // Qt's print dialog for the printer; false if the user declines.
    bool (*askWithDialog)(QWidget& window, QPagedPaintDevice& printer);
    // Drops the job under way, as a cancel does.
    void (*abort)(QPagedPaintDevice& printer);
};

// The entry's name, as the module exports it.
inline constexpr char kPrintingEntry[] = "dorvanelPrinting";

} // namespace dorvanel

extern "C" {
using DorvanelPrinting = const dorvanel::Printing*();
Q_DECL_EXPORT DorvanelPrinting dorvanelPrinting;
}
