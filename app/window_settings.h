#pragma once

#include "form_settings.h"

namespace dorvanel {

// The window dorvanel as it is stored in the executable.
extern const FormSettings kDorvanelWindow;

} // namespace dorvanel
