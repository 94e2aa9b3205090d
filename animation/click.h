#pragma once

#include "form.h"

namespace dorvanel {

// The window's Click event.
void Click(Form& form);

// What a run calls between a step's drawing and its trace: the pacing wait, or for the benchmarks
// that time everything else, another in its place.
using StepWait = void (*)(DynamicNumber& pause);
void runAnimation(Form& form, StepWait wait);

// The steps of a run on an area a whole number of pixels wide: one for every quarter of t up to
// half the width.
[[nodiscard]] constexpr int stepsOfARun(int width) noexcept {
    return 2 * width + 1;
}

} // namespace dorvanel
