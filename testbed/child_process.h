#pragma once

// A program started for a test or a benchmark, with its stdout and stderr kept in files, in a
// process group of its own: when whoever started it lets go, the group is killed, the program and
// whatever it started (a session bus, a compositor's helpers) alike.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace dorvanel {

class ChildProcess {
public:
    // The NAME=value entries of `environment` replace the inherited ones of the same name; a bare
    // NAME removes the inherited one.
    explicit ChildProcess(const std::string& executable, std::vector<std::string> arguments = {},
                          std::vector<std::string> environment = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    [[nodiscard]] bool started() const noexcept { return pid_ > 0; }
    [[nodiscard]] pid_t pid() const noexcept { return pid_; }

    // The raw wait status, once the program has ended within the time. `idle` runs while
    // waiting (to serve the clipboard the program reads, say).
    std::optional<int> waitForExit(std::chrono::milliseconds patience,
                                   const std::function<void()>& idle = {});
    // The most memory the program ever had resident, in KiB, once it has ended.
    [[nodiscard]] long peakResidentKiB() const noexcept { return peakResidentKiB_; }
    // The processor time the program used, user and system, once it has ended.
    [[nodiscard]] double cpuSeconds() const noexcept { return cpuSeconds_; }
    [[nodiscard]] std::string output() const;
    [[nodiscard]] std::string errorOutput() const;

private:
    std::string outputFile_;
    std::string errorFile_;
    pid_t pid_ = -1;
    std::optional<int> exitStatus_;
    long peakResidentKiB_ = 0;
    double cpuSeconds_ = 0;
};

// Whether a wait status is that of a program that ended by itself with the code.
[[nodiscard]] bool exitedWith(const std::optional<int>& status, int code);
[[nodiscard]] bool exitedWithZero(const std::optional<int>& status);
// A wait status in words, for a test's message: "exited with 1", "killed by signal 11".
[[nodiscard]] std::string statusText(const std::optional<int>& status);

} // namespace dorvanel
