#pragma once

// Busy loops on the machine for as long as the object lives, as other programs make on a user's
// machine: what a test of timing and ordering must hold under.
#include <atomic>
#include <thread>
#include <vector>

namespace dorvanel {

class CpuLoad {
public:
    explicit CpuLoad(int loops) {
        for (int loop = 0; loop < loops; ++loop)
            loops_.emplace_back([this] {
                while (!stop_.load(std::memory_order_relaxed)) {
                }
            });
    }
    CpuLoad(const CpuLoad&) = delete;
    CpuLoad& operator=(const CpuLoad&) = delete;
    ~CpuLoad() {
        stop_ = true;
        for (std::thread& loop : loops_)
            loop.join();
    }

private:
    std::atomic<bool> stop_ = false;
    std::vector<std::thread> loops_;
};

} // namespace dorvanel
