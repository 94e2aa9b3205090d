#pragma once

// Openbox, started for the tests that need a window manager on the X server xvfb-run gives
// them: it places, frames, focuses and maximises windows as a desktop does. And xdotool, which
// drives the program as a user does.
#include "child_process.h"
#include "window_settings.h"
#include "x_client.h"

#include <QPoint>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace dorvanel {

class Openbox {
public:
    Openbox() : process_("openbox", {"--sm-disable"}) {
        using namespace std::chrono_literals;
        XClient x;
        ready_ = x.isOpen() && x.waitForWindowManager(60s);
    }

    // Whether it has taken the screen over.
    [[nodiscard]] bool isReady() const noexcept { return ready_; }
    [[nodiscard]] std::string errorOutput() const { return process_.errorOutput(); }

private:
    ChildProcess process_;
    bool ready_ = false;
};

// Whether xdotool did what the arguments say.
inline bool xdotool(std::vector<std::string> arguments) {
    using namespace std::chrono_literals;
    ChildProcess tool("xdotool", std::move(arguments));
    return exitedWithZero(tool.waitForExit(30s));
}

// The program started under openbox for each test, its window found and answering; at the end,
// closed as a user closes it, if it still runs, and ended with status 0.
class OpenboxTest : public testing::Test {
protected:
    static void SetUpTestSuite() { openbox_ = std::make_unique<Openbox>(); }
    static void TearDownTestSuite() { openbox_.reset(); }

    void startProgram(std::vector<std::string> environment = {}) {
        using namespace std::chrono_literals;
        ASSERT_TRUE(x_.isOpen()) << "these tests need an X server: run them under xvfb-run";
        ASSERT_TRUE(openbox_->isReady())
            << "openbox did not take the screen over: " << openbox_->errorOutput();
        program_ = std::make_unique<ChildProcess>(DORVANEL_EXECUTABLE, std::vector<std::string>{},
                                                  std::move(environment));
        const auto found = x_.findMappedWindow(kDorvanelWindow.caption, 10s);
        ASSERT_TRUE(found) << program_->errorOutput();
        window_ = *found;
        ASSERT_TRUE(x_.ping(window_, 10s));
    }

    void TearDown() override {
        using namespace std::chrono_literals;
        if (program_ && window_ != 0 && !program_->waitForExit(0ms)) {
            x_.askToClose(window_);
            const auto status = program_->waitForExit(600s);
            EXPECT_TRUE(status) << "still running after a close request";
            EXPECT_TRUE(!status || exitedWithZero(status))
                << statusText(status) << ": " << program_->errorOutput();
        }
        for (const std::string& error : x_.takeErrors())
            ADD_FAILURE() << "the X server refused a request: " << error;
    }

    void clickAt(QPoint at, int times = 1, int button = 1) {
        ASSERT_TRUE(xdotool({"mousemove", "--window", std::to_string(window_),
                             std::to_string(at.x()), std::to_string(at.y()), "click", "--repeat",
                             std::to_string(times), "--delay", "15", std::to_string(button)}));
    }

    void keys(const std::string& keys) {
        ASSERT_TRUE(xdotool({"key", "--window", std::to_string(window_), keys}));
    }

    static inline std::unique_ptr<Openbox> openbox_;
    XClient x_;
    std::unique_ptr<ChildProcess> program_;
    XClient::WindowId window_ = 0;
};

} // namespace dorvanel
