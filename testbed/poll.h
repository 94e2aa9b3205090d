#pragma once

// Waiting for a state rather than for a time: the condition is asked again and again until it
// holds or the patience runs out.
#include <chrono>
#include <thread>

namespace dorvanel {

// Whether the condition held within the time; it is asked at least once.
template <typename Condition>
[[nodiscard]] bool pollUntil(Condition&& holds, std::chrono::milliseconds patience,
                             std::chrono::milliseconds interval = std::chrono::milliseconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (holds())
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(interval);
    }
}

} // namespace dorvanel
