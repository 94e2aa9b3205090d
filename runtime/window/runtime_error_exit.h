#pragma once

#include <exception>

class QWidget;

namespace dorvanel {

// Ends the program after a runtime error, once the user knows what went wrong: a message box
// titled with the program's name over the window, and the same message on stderr. The event loop
// then ends with status 1.
void endWithRuntimeError(QWidget& window, const std::exception& error);

} // namespace dorvanel
