#include "pacing.h"

namespace dorvanel {

namespace {

// The count itself, in a function of its own that starts on a 64-byte boundary: its loop, a few
// instructions that run 570 million times a run, then lies within one 64-byte block of instruction
// fetch wherever the linker puts the code. Left where the linker happened to put it, the loop
// crossed such a boundary in some builds and ran at half the speed (the benchmark read 2.0 times
// its floor instead of 1.13, the code unchanged).
[[gnu::noinline, gnu::aligned(64)]] DynamicNumber countUp(DynamicNumber count) {
    do {
        // Otherwise the optimiser may work out where the count ends and skip the counting.
        count.hideFromOptimizer();
        count = count + kPacingStep;
    } while (count < kPacingLimit);
    return count;
}

} // namespace

// Counts in a local, which lives in registers; the caller's value may sit in memory.
void pacingWait(DynamicNumber& pause) {
    pause = countUp(pause);
}

} // namespace dorvanel
