#include "pacing.h"

namespace dorvanel {

// Counts in a local, which lives in registers; the caller's value may sit in memory.
void pacingWait(DynamicNumber& pause) {
    DynamicNumber count = pause;
    do {
        // Otherwise the optimiser may work out where the count ends and skip the counting.
        count.hideFromOptimizer();
        count = count + kPacingStep;
    } while (count < kPacingLimit);
    pause = count;
}

} // namespace dorvanel
