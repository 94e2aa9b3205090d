#pragma once

#include <algorithm>
#include <limits>
#include <vector>

// The middle of the values, the upper one of the two for an even count: the typical figure,
// untouched by the machine's occasional stalls. NaN for no values.
[[nodiscard]] inline double median(std::vector<double> values) {
    if (values.empty())
        return std::numeric_limits<double>::quiet_NaN();
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}
