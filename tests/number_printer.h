#pragma once

#include "display_text.h"
#include "dynamic_number.h"

#include <ostream>

namespace dorvanel {

// Lets GoogleTest name a value in a failure message by its kind and exact value.
inline std::ostream& operator<<(std::ostream& out, Kind kind) {
    constexpr const char* names[] = {"Int16", "Int32", "Single", "Double", "Date"};
    return out << names[static_cast<int>(kind)];
}

inline void PrintTo(DynamicNumber value, std::ostream* out) {
    *out << value.kind() << '(';
    out->precision(17);
    *out << value.numericValue() << ')';
}

} // namespace dorvanel
