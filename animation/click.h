#pragma once

#include "form.h"

namespace dorvanel {

// The window's Click event.
void Click(Form& form);

} // namespace dorvanel
