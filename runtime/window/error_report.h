#pragma once

#include <exception>

class QWidget;

namespace dorvanel {

// Tells the user what went wrong: a message box titled with the program's name, over the window,
// and the same message on stderr. Ending the program is the caller's part.
void reportRuntimeError(QWidget* window, const std::exception& error);

} // namespace dorvanel
