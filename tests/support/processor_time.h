#pragma once

// What a program's main thread does with the processor, as the kernel counts it: a run of the
// handler keeps it on the processor from start to end, and an idle window hardly uses it.
#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <thread>

namespace dorvanel {

// Nanoseconds the process's main thread has spent on a processor; nothing once it has gone.
[[nodiscard]] inline std::optional<long long> mainThreadOnProcessor(pid_t pid) {
    const std::string task = std::to_string(pid);
    std::ifstream schedstat("/proc/" + task + "/task/" + task + "/schedstat");
    long long nanoseconds = 0;
    if (!(schedstat >> nanoseconds))
        return std::nullopt;
    return nanoseconds;
}

// When the main thread last ran, once it has then rested for `rest`: nothing if it does not
// within the patience, or the process has gone. It counts as running in a moment it spends a
// tenth of on a processor: a thread that shares the processors with busy programs still gets
// that much, and an idle one does not. `idle` runs while watching.
[[nodiscard]] inline std::optional<std::chrono::steady_clock::time_point>
lastRanBeforeARest(pid_t pid, std::chrono::milliseconds rest, std::chrono::milliseconds patience,
                   const std::function<void()>& idle = {}) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + patience;
    auto before = mainThreadOnProcessor(pid);
    auto then = Clock::now();
    auto lastRan = then;
    while (before && then < deadline) {
        if (idle)
            idle();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const auto now = Clock::now();
        const auto onProcessor = mainThreadOnProcessor(pid);
        if (!onProcessor)
            break;
        if (*onProcessor - *before > std::chrono::nanoseconds(now - then).count() / 10)
            lastRan = now;
        else if (now - lastRan >= rest)
            return lastRan;
        before = onProcessor;
        then = now;
    }
    return std::nullopt;
}

} // namespace dorvanel
