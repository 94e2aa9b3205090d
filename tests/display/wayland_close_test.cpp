// A close ends the program on a busy machine: the built program on sway, clicked and then closed
// again and again while busy loops hold both processors, as on a user's machine building
// something. Every process must end within moments of its window going away.
#include "child_process.h"
#include "cpu_load.h"
#include "first_step.h"
#include "poll.h"
#include "test_facts.h"
#include "wayland_session.h"
#include "window_settings.h"

#include <QImage>
#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>

namespace dorvanel {
namespace {

using namespace std::chrono_literals;

constexpr int kCycles = 30;
constexpr int kBusyLoops = 3;
// How long a process may outlive its window: the rest of a close is freeing memory.
constexpr auto kOutlivesItsWindow = 5s;
// Generous bounds for what a loaded machine does slowly; the watchdogs of the states above.
constexpr auto kPatience = 120s;

TEST(WaylandCloseTest, EveryProcessEndsWithItsWindowAfterAClickOnABusyMachine) {
    WaylandSession session;
    ASSERT_TRUE(session.failure().empty()) << session.failure();
    const CpuLoad load(kBusyLoops);
    const QImage picture(kDorvanelWindow.picture);
    for (int cycle = 1; cycle <= kCycles; ++cycle) {
        SCOPED_TRACE(testing::Message() << "cycle " << cycle << " of " << kCycles);
        ChildProcess program(DORVANEL_EXECUTABLE, {}, session.clientEnvironment());
        const auto window = session.findWindow(kAppId, kPatience);
        ASSERT_TRUE(window) << "no window: " << program.errorOutput();
        // Mapped is not yet shown: a click before the first frame may land where the window
        // is not yet, or reach it before it takes input.
        ASSERT_TRUE(pollUntil([&] { return showsPicture(session, *window, picture); }, kPatience))
            << "the window never showed its picture";
        const int clicks = clickUntilARunShows(
            session, window->topLeft() + kClickPoint,
            [&] { return showsFirstStep(session, *window, picture); }, kPatience);
        ASSERT_GT(clicks, 0) << "no click started a run";
        if (clicks > 1)
            std::printf("cycle %d: a run took %d clicks\n", cycle, clicks);

        ASSERT_TRUE(session.pressCloseKey());
        ASSERT_TRUE(pollUntil([&] { return session.windowGone(kAppId); }, kPatience))
            << "the window did not close";
        const auto status = program.waitForExit(kOutlivesItsWindow);
        ASSERT_TRUE(status) << "the process outlived its window; it said: "
                            << program.errorOutput();
        EXPECT_TRUE(exitedWithZero(status)) << statusText(status) << ": " << program.errorOutput();
    }
}

} // namespace
} // namespace dorvanel
