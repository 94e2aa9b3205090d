#pragma once

#include "pacing.h"

#include <cstdint>

namespace dorvanel {

// The pacing wait's count on an int32_t kept in a register, hidden from the optimiser at every
// step as the wait hides its dynamic number, so that neither can be folded into its result: the
// floor no dynamic number can beat. Aligned as the wait's own count is, so that neither loop pays
// for crossing a boundary of instruction fetch.
[[gnu::noinline, gnu::aligned(64)]] inline std::int32_t plainWait() {
    std::int32_t pause = 1;
    do {
        ++pause;
        __asm__ __volatile__("" : "+r"(pause));
    } while (pause < kPacingLimitValue);
    return pause;
}

} // namespace dorvanel
