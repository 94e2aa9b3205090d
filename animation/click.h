#pragma once

#include "form.h"

namespace dorvanel {

// The window's Click event.
void Click(Form& form);

// The same run with another pacing wait in place of the real one, for the benchmarks that time
// everything else.
using PacingWait = void (*)(DynamicNumber& pause);
void runAnimation(Form& form, PacingWait wait);

} // namespace dorvanel
