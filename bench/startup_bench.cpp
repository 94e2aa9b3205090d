// Start-up time and peak memory of dorvanel against a minimal Qt Widgets program showing the same
// picture, run in turns on the same X server (make bench runs this under xvfb-run).
//
// Start-up is from the spawn to the moment the window is mapped and shows the picture's pixel at
// the clock tower; peak memory is the largest resident size the kernel saw, read when the program
// has closed.
#include "child_process.h"
#include "median.h"
#include "x_client.h"

#include <QCoreApplication>
#include <QImage>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace dorvanel {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kRounds = 21;
constexpr double kStartUpTarget = 1.10;
constexpr double kMemoryTarget = 1.15;

struct Sample {
    double milliseconds;
    double residentMiB;
};

bool runOnce(XClient& x, const std::string& executable, QRgb towerPixel, Sample& sample) {
    x.watchMaps();
    const auto start = Clock::now();
    ChildProcess program(executable);
    const auto window = x.nextMappedWindow(10s);
    if (!window)
        return false;
    while (x.pixel(*window, {670, 500}) != towerPixel) {
        if (Clock::now() - start > 10s)
            return false;
    }
    sample.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    x.askToClose(*window);
    if (!program.waitForExit(10s))
        return false;
    sample.residentMiB = program.peakResidentKiB() / 1024.0;
    return true;
}

} // namespace
} // namespace dorvanel

int main(int argc, char** argv) {
    using namespace dorvanel;
    QCoreApplication application(argc, argv); // for the picture's image plugin
    if (argc != 3) {
        std::fputs("usage: startup_bench DORVANEL MINIMAL_WINDOW (under an X server)\n", stderr);
        return 2;
    }
    XClient x;
    if (!x.isOpen()) {
        std::fputs("startup_bench: no X server; run it under xvfb-run\n", stderr);
        return 2;
    }
    const QRgb towerPixel = QImage(QStringLiteral(":/night.jpg")).pixel(670, 500);
    const std::string programs[] = {argv[1], argv[2]};
    std::vector<double> times[2], memory[2];
    for (int round = 0; round < kRounds; ++round) {
        for (int which = 0; which < 2; ++which) {
            Sample sample{};
            if (!runOnce(x, programs[which], towerPixel, sample)) {
                std::fprintf(stderr, "startup_bench: %s did not start\n", programs[which].c_str());
                return 1;
            }
            times[which].push_back(sample.milliseconds);
            memory[which].push_back(sample.residentMiB);
        }
    }
    const double time[2] = {median(times[0]), median(times[1])};
    const double peak[2] = {median(memory[0]), median(memory[1])};
    std::printf("start-up, median of %d runs each, alternating:\n", kRounds);
    std::printf("  %-16s %8.1f ms  %7.1f MiB peak resident\n", "dorvanel", time[0], peak[0]);
    std::printf("  %-16s %8.1f ms  %7.1f MiB peak resident\n", "minimal window", time[1], peak[1]);
    std::printf("  ratio            %8.3f (target %.2f)  %6.3f (target %.2f)\n", time[0] / time[1],
                kStartUpTarget, peak[0] / peak[1], kMemoryTarget);
    return 0;
}
