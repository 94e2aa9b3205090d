#pragma once

#include <algorithm>
#include <vector>

// The middle of the values, the upper one of the two for an even count: the typical figure,
// untouched by the machine's occasional stalls.
[[nodiscard]] inline double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}
