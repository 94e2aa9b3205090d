// The built program on a real X server: started as a user starts it, looked at with Xlib.
#include "x_client.h"

#include <QCoreApplication>
#include <QImage>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;

// A started copy of the program, killed if a test leaves it running.
class Program {
public:
    explicit Program(std::vector<std::string> environment = {}) {
        // The given NAME=value entries replace the inherited ones of the same name.
        const auto overridden = [&](std::string_view entry) {
            for (const std::string& given : environment)
                if (entry.substr(0, entry.find('=') + 1) == given.substr(0, given.find('=') + 1))
                    return true;
            return false;
        };
        std::vector<char*> env;
        for (char** entry = environ; *entry; ++entry)
            if (!overridden(*entry))
                env.push_back(*entry);
        for (std::string& entry : environment)
            env.push_back(entry.data());
        env.push_back(nullptr);
        char* argv[] = {const_cast<char*>(DORVANEL_EXECUTABLE), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile_.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        EXPECT_EQ(posix_spawn(&pid_, DORVANEL_EXECUTABLE, &actions, nullptr, argv, env.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() {
        if (!exitStatus_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        std::remove(errorFile_.c_str());
    }

    // The raw wait status once the program has ended within the time.
    std::optional<int> waitForExit(std::chrono::milliseconds patience) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!exitStatus_ && std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_)
                exitStatus_ = status;
            else
                std::this_thread::sleep_for(5ms);
        }
        return exitStatus_;
    }

    [[nodiscard]] std::string errorOutput() const {
        std::string text;
        if (FILE* file = std::fopen(errorFile_.c_str(), "r")) {
            char buffer[512];
            while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, file))
                text.append(buffer, got);
            std::fclose(file);
        }
        return text;
    }

private:
    std::string errorFile_ = "/tmp/dorvanel-display-test-" + std::to_string(getpid()) + ".err";
    pid_t pid_ = 0;
    std::optional<int> exitStatus_;
};

class DisplayTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(x_.isOpen()) << "these tests need an X server: run them under xvfb-run";
    }

    XClient x_;
};

TEST_F(DisplayTest, TheProgramShowsItsWindowAndClosesWhenAsked) {
    Program program;
    const auto window = x_.findMappedWindow("dorvanel", 10s);
    ASSERT_TRUE(window) << program.errorOutput();

    EXPECT_EQ(x_.size(*window), QSize(1016, 741));
    const auto sizes = x_.iconSizes(*window);
    EXPECT_TRUE(sizes.contains({16, 16}));
    EXPECT_TRUE(sizes.contains({32, 32}));

    const QImage picture(":/night.jpg");
    const QPoint samples[] = {{670, 500}, {400, 100}, {10, 700}, {1015, 740}};
    bool painted = false;
    for (int attempt = 0; attempt < 200 && !painted; ++attempt) {
        painted = true;
        for (const QPoint at : samples)
            painted = painted && x_.pixel(*window, at) == picture.pixel(at);
        if (!painted)
            std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(painted) << "the picture never showed";

    x_.askToClose(*window);
    const auto status = program.waitForExit(5s);
    ASSERT_TRUE(status) << "still running after a close request";
    EXPECT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 0);
}

TEST(NoDisplay, TheProgramSaysSoInOneLineAndEnds) {
    for (const char* display : {"DISPLAY=", "DISPLAY=:99999"}) {
        SCOPED_TRACE(display);
        Program program({display, "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=xcb"});
        const auto status = program.waitForExit(10s);
        ASSERT_TRUE(status);
        EXPECT_TRUE(WIFEXITED(*status)) << "ended by a signal: " << WTERMSIG(*status);
        EXPECT_EQ(WEXITSTATUS(*status), 1);
        const std::string output = program.errorOutput();
        EXPECT_TRUE(output.starts_with("dorvanel: ")) << output;
        EXPECT_EQ(output.find('\n'), output.size() - 1) << output;
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv); // for the picture's image plugin
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
