/*
 * Starts a program through posix_spawn with stdout and stderr sent to temporary files, an
 * environment built from the process's own with given entries overriding or removing names, and a
 * process group it leads. waitForExit polls wait4 without blocking and keeps the wait status, the
 * peak resident memory and the processor time once the program has ended. The destructor kills the
 * whole group, reaps the program if waitForExit never saw it end, and deletes both files.
 */
#include "child_process.h"

#include "poll.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ; // the process's own, which unistd.h leaves undeclared

namespace dorvanel {

namespace {

std::string_view nameOf(std::string_view entry) {
    return entry.substr(0, entry.find('='));
}

// The returned pointers point into `given` and `environ`, so `given` must outlive the spawn. For
// example, an inherited PATH=/x and HOME=/h with given {"DISPLAY", "HOME=/t"} give PATH=/x,
// HOME=/t: the bare DISPLAY only removes.
std::vector<char*> mergedEnvironment(std::vector<std::string>& given) {
    std::vector<char*> merged;
    for (char** entry = environ; *entry; ++entry) {
        bool replaced = false;
        for (const std::string& own : given)
            replaced = replaced || nameOf(*entry) == nameOf(own);
        if (!replaced)
            merged.push_back(*entry);
    }
    // Only the NAME=value entries are added; a bare NAME has already dropped its inherited entry
    // above.
    for (std::string& own : given) {
        if (own.find('=') != std::string::npos)
            merged.push_back(own.data());
    }
    merged.push_back(nullptr);
    return merged;
}

double seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// A private file for one of the program's outputs: its descriptor, and its name in `path`.
int keptFile(std::string& path) {
    char pattern[] = "/tmp/dorvanel-child-XXXXXX";
    // mkstemp replaces the XXXXXX in place, so the name is copied out only when a file was made.
    const int fd = mkstemp(pattern);
    path = fd >= 0 ? pattern : "";
    return fd;
}

std::string contentsOf(const std::string& path) {
    std::string text;
    if (FILE* file = std::fopen(path.c_str(), "r")) {
        char buffer[512];
        while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, file))
            text.append(buffer, got);
        std::fclose(file);
    }
    return text;
}

} // namespace

ChildProcess::ChildProcess(const std::string& executable, std::vector<std::string> arguments,
                           std::vector<std::string> environment) {
    const int outputFd = keptFile(outputFile_);
    const int errorFd = keptFile(errorFile_);
    // `environment` and `arguments` are parameters of this constructor, so the pointers taken from
    // them stay valid until posix_spawnp has copied them.
    std::vector<char*> env = mergedEnvironment(environment);
    std::vector<char*> argv{const_cast<char*>(executable.c_str())};
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // When a file could not be made, that stream is left as this process's own.
    if (outputFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
    if (errorFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, errorFd, STDERR_FILENO);
    // A process group of its own, led by the program: whatever it starts in turn ends with it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // A group id of 0 makes the child's group id its own pid, which is why the destructor can kill
    // -pid_.
    posix_spawnattr_setpgroup(&attributes, 0);
    if (posix_spawnp(&pid_, executable.c_str(), &actions, &attributes, argv.data(), env.data()) !=
        0)
        pid_ = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // The child holds its own duplicates, so the parent closes its copies; the output is later
    // read back by path.
    for (const int fd : {outputFd, errorFd}) {
        if (fd >= 0)
            close(fd);
    }
}

// The program's whole group goes, including what it left running after it ended itself.
ChildProcess::~ChildProcess() {
    if (started()) {
        kill(-pid_, SIGKILL);
        // Once waitForExit has reaped the program, its pid may no longer be its own, so it is only
        // waited for here when that has not happened. Otherwise the zombie is collected.
        if (!exitStatus_)
            waitpid(pid_, nullptr, 0);
    }
    std::remove(outputFile_.c_str());
    std::remove(errorFile_.c_str());
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds patience,
                                             const std::function<void()>& idle) {
    (void)pollUntil(
        [&] {
            // Once the status is known, further calls return it at once without asking wait4
            // again.
            if (!started() || exitStatus_)
                return true;
            int status = 0;
            rusage usage{};
            // WNOHANG makes wait4 return 0 while the program still runs. That return, and any
            // error, leaves the status unset.
            if (wait4(pid_, &status, WNOHANG, &usage) == pid_) {
                exitStatus_ = status;
                // On Linux ru_maxrss is counted in KiB.
                peakResidentKiB_ = usage.ru_maxrss;
                cpuSeconds_ = seconds(usage.ru_utime) + seconds(usage.ru_stime);
                return true;
            }
            if (idle)
                idle();
            return false;
        },
        patience, std::chrono::milliseconds(2));
    return exitStatus_;
}

std::string ChildProcess::output() const {
    return contentsOf(outputFile_);
}

std::string ChildProcess::errorOutput() const {
    return contentsOf(errorFile_);
}

bool exitedWith(const std::optional<int>& status, int code) {
    return status && WIFEXITED(*status) && WEXITSTATUS(*status) == code;
}

bool exitedWithZero(const std::optional<int>& status) {
    return exitedWith(status, 0);
}

std::string statusText(const std::optional<int>& status) {
    if (!status)
        return "still running";
    if (WIFEXITED(*status))
        return "exited with " + std::to_string(WEXITSTATUS(*status));
    // Any status that is not a normal exit is read as a signal's end.
    return "killed by signal " + std::to_string(WTERMSIG(*status));
}

} // namespace dorvanel
