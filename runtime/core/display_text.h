#pragma once

#include "dynamic_number.h"

#include <string>

namespace dorvanel {

// How a value reads on screen, U.S. English whatever the system locale: whole numbers plain;
// singles to 7 and doubles to 15 significant digits, in exponent form ("1.5E+20") when very
// large or small; dates as "M/d/yyyy", times as "h:mm:ss AM", and both when a value holds both.
[[nodiscard]] std::string displayText(DynamicNumber value);

} // namespace dorvanel
