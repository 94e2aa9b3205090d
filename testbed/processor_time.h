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

// A spell of the main thread on the processor: when it began, and when it last ran.
struct Spell {
    std::chrono::steady_clock::time_point began;
    std::chrono::steady_clock::time_point ended;
};

// How to watch for a spell that ends in a rest.
struct SpellWatch {
    std::chrono::milliseconds rest;     // how long the thread must then stay off the processor
    double share;                       // of a moment on the processor that counts as running
    std::chrono::milliseconds patience; // for the spell and the rest after it
    bool awaitRun;                      // whether the spell is yet to start; if not, it is on
};

// The main thread's spell on the processor that a rest ends: nothing if no rest comes within the
// patience, or the process has gone. A spell not awaited counts from the call, so a thread at
// rest gives an empty one. `idle` runs while watching.
[[nodiscard]] inline std::optional<Spell> spellBeforeARest(pid_t pid, const SpellWatch& watch,
                                                           const std::function<void()>& idle = {}) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + watch.patience;
    auto before = mainThreadOnProcessor(pid);
    auto then = Clock::now();
    std::optional<Clock::time_point> began, lastRan;
    if (!watch.awaitRun)
        began = lastRan = then;
    while (before && then < deadline) {
        if (idle)
            idle();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
        const auto now = Clock::now();
        const auto onProcessor = mainThreadOnProcessor(pid);
        if (!onProcessor)
            break;
        if (static_cast<double>(*onProcessor - *before) >
            watch.share * static_cast<double>(std::chrono::nanoseconds(now - then).count())) {
            began = began.value_or(then);
            lastRan = now;
        } else if (lastRan && now - *lastRan >= watch.rest) {
            return Spell{*began, *lastRan};
        }
        before = onProcessor;
        then = now;
    }
    return std::nullopt;
}

} // namespace dorvanel
