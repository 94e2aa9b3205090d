// Runs watched slowly on a real X server under a window manager (openbox, started here), driven
// by xdotool as a user drives the program: slow motion from the keys, a run seen drawn over time
// and then as the replay draws it, a click during a playback, full screen; and the screensaver,
// drawn into a window given and run as a hack by Debian's own XScreenSaver.
#include "child_process.h"
#include "drawing_surface.h"
#include "fixed_clock.h"
#include "openbox.h"
#include "pixels.h"
#include "poll.h"
#include "qt_conversions.h"
#include "replayed_run.h"
#include "test_facts.h"
#include "window_settings.h"
#include "x_client.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace dorvanel {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const QSize kScreen(1280, 1024); // as xvfb-run makes it for this test

// The photograph as the window shows it at the size, covering it.
QImage photographCovering(QSize size) {
    return pictureCovering(QImage(QString::fromUtf8(kDorvanelWindow.picture)), size)
        .convertToFormat(QImage::Format_RGB32);
}

// A folder of the program's own to remember its settings in, readable by any user.
class SettingsFolder {
public:
    SettingsFolder() {
        QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ExeOwner | QFile::ReadOther |
                                                  QFile::ExeOther);
    }
    [[nodiscard]] std::string path() const { return folder_.path().toStdString(); }

private:
    QTemporaryDir folder_;
};

class PlaybackX11Test : public OpenboxTest {
protected:
    void SetUp() override { startProgram(withFixedClock({"XDG_CONFIG_HOME=" + settings_.path()})); }

    // Keys go where the window manager has put the focus, which comes a moment after the map.
    void focusedKeys(const std::string& keys) {
        ASSERT_TRUE(xdotool({"windowactivate", "--sync", std::to_string(window_)}));
        OpenboxTest::keys(keys);
    }

    // Pixels of the drawing area that the runs have changed, outside the fields.
    [[nodiscard]] int drawn() {
        return pixelsUnlike(x_.capture(window_), QImage(kDorvanelWindow.picture), fieldsRegion());
    }

    SettingsFolder settings_;
};

TEST_F(PlaybackX11Test, WithSlowMotionOnARunIsSeenDrawnOverTimeAndEndsAsTheReplayDrawsIt) {
    const ReplayedRun replayed = replayRun();
    ASSERT_TRUE(replayed.failure.empty()) << replayed.failure;
    const auto unlikeReplay = [&] { return pixelsUnlikeReplay(x_.capture(window_), replayed); };
    focusedKeys("ctrl+m");
    ASSERT_TRUE(x_.ping(window_, 30s));
    clickAt(kClickPoint);

    // The run is drawn in a third of a second; its playback lasts ten. Seen partly drawn, then
    // further drawn, then whole.
    int partly = 0;
    Clock::time_point firstSeen;
    ASSERT_TRUE(pollUntil(
        [&] {
            partly = drawn();
            return partly > 0;
        },
        120s, 50ms))
        << "the run never showed";
    firstSeen = Clock::now();
    EXPECT_GT(unlikeReplay(), 0) << "the whole run showed at once";
    EXPECT_TRUE(pollUntil([&] { return drawn() > partly + 1000; }, 60s, 100ms))
        << "the run was not seen drawn further";
    EXPECT_GT(unlikeReplay(), 0) << "the run was whole a moment later";
    ASSERT_TRUE(pollUntil([&] { return unlikeReplay() == 0; }, 120s, 100ms))
        << unlikeReplay() << " pixels unlike the replay's";
    EXPECT_GE(Clock::now() - firstSeen, 5s) << "a ten-second playback was over in less than five";
    const int whole = drawn();

    // Ctrl+R plays it again from its start, and a click during that playback runs anew.
    focusedKeys("ctrl+r");
    ASSERT_TRUE(pollUntil([&] { return drawn() < whole / 2; }, 60s, 50ms))
        << "Ctrl+R did not play the run again";
    EXPECT_TRUE(pollUntil([&] { return unlikeReplay() == 0; }, 120s, 100ms))
        << "the second playback did not end as the run";
    focusedKeys("ctrl+r");
    ASSERT_TRUE(pollUntil([&] { return drawn() < whole / 2; }, 60s, 50ms));
    clickAt(kClickPoint);
    // The new run follows the same path under the stopped clock, but samples its colours from the
    // first run's drawings: played from the first run's end, it turns the picture into another.
    EXPECT_TRUE(pollUntil([&] { return unlikeReplay() > 1000; }, 120s, 100ms))
        << "the click during the playback did not run";
}

TEST_F(PlaybackX11Test, FullScreenCoversTheScreenWithThePhotographAndEscapeLeavesIt) {
    focusedKeys("F11");
    ASSERT_TRUE(pollUntil([&] { return x_.size(window_) == kScreen; }, 60s, 50ms))
        << "not full screen";
    const QImage covering = photographCovering(kScreen);
    EXPECT_TRUE(
        pollUntil([&] { return pixelsUnlike(x_.capture(window_), covering, fieldsRegion()) == 0; },
                  60s, 100ms))
        << pixelsUnlike(x_.capture(window_), covering, fieldsRegion())
        << " pixels unlike the photograph covering the screen";
    focusedKeys("Escape");
    ASSERT_TRUE(
        pollUntil([&] { return x_.size(window_) == clientSize(kDorvanelWindow); }, 60s, 50ms))
        << "Escape did not leave full screen";
    EXPECT_TRUE(pollUntil([&] { return drawn() == 0; }, 60s, 100ms))
        << "the photograph is not back at its own size";
}

// As XScreenSaver runs a hack, and as any program may embed it.
TEST(ScreensaverX11, DrawnIntoAWindowItFillsItAndEndsOnTerminate) {
    XClient x;
    ASSERT_TRUE(x.isOpen());
    const QSize size(640, 480);
    const XClient::WindowId host = x.createWindow(size);
    std::ostringstream id;
    id << "0x" << std::hex << host;
    const SettingsFolder settings;
    ChildProcess hack(DORVANEL_EXECUTABLE, {"--window-id", id.str()},
                      {"XDG_CONFIG_HOME=" + settings.path()});

    std::vector<XClient::WindowId> inside;
    ASSERT_TRUE(pollUntil([&] { return !(inside = x.children(host)).empty(); }, 30s))
        << "nothing drawn into the window: " << hack.errorOutput();
    EXPECT_EQ(x.size(inside.front()), size);
    const QImage covering = photographCovering(size);
    const auto unlike = [&] { return pixelsUnlike(x.capture(host), covering, fieldsRegion(), 4); };
    EXPECT_TRUE(pollUntil([&] { return unlike() > 0 && unlike() < 640 * 480 / 16 / 2; }, 60s))
        << unlike() << " pixels unlike the photograph covering the window, of " << 640 * 480 / 16;
    const int covered = unlike();
    EXPECT_TRUE(pollUntil([&] { return unlike() > covered + 100; }, 60s)) << "no run drawn";

    ASSERT_EQ(::kill(hack.pid(), SIGTERM), 0);
    const auto status = hack.waitForExit(60s);
    ASSERT_TRUE(status) << "still running after SIGTERM";
    EXPECT_TRUE(exitedWithZero(status)) << statusText(status) << hack.errorOutput();
}

// Whether the process's environment names the display, or a screen of it, as XScreenSaver names
// it to its hacks (":99.0").
bool isOnDisplay(const std::filesystem::path& process, const std::string& display) {
    const std::string named = "DISPLAY=" + display;
    std::ifstream in(process / "environ");
    for (std::string entry; std::getline(in, entry, '\0');) {
        if (entry == named || entry.starts_with(named + "."))
            return true;
    }
    return false;
}

// The processes of the program run as hacks on this test's display, by their command lines and
// environments.
std::vector<pid_t> hacksRunning() {
    const std::string display = std::getenv("DISPLAY");
    std::vector<pid_t> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream file(entry.path() / "cmdline");
        std::string commandLine((std::istreambuf_iterator<char>(file)), {});
        if (commandLine.starts_with(std::string(DORVANEL_EXECUTABLE) + '\0' + "--root") &&
            isOnDisplay(entry.path(), display))
            found.push_back(std::stoi(entry.path().filename()));
    }
    return found;
}

// Debian's XScreenSaver, as a user sets it up in ~/.xscreensaver, runs as that user: as root, it
// starts no hack. So it runs as nobody, with a home of its own and the X server's key.
class XScreenSaverSession {
public:
    XScreenSaverSession() {
        QFile::setPermissions(home_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                QFile::ReadOther | QFile::WriteOther |
                                                QFile::ExeOther);
        std::ofstream(home_.filePath(".xscreensaver").toStdString())
            << "lock: False\nsplash: False\nfade: False\nunfade: False\nmode: one\n"
            << "selected: 0\nprograms: \"dorvanel\" " << DORVANEL_EXECUTABLE << " --root \\n\\\n\n";
        if (const char* key = std::getenv("XAUTHORITY")) {
            const QString copy = home_.filePath("Xauthority");
            QFile::copy(QString::fromLocal8Bit(key), copy);
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::ReadOther);
            environment_.push_back("XAUTHORITY=" + copy.toStdString());
        }
        environment_.push_back("HOME=" + home_.path().toStdString());
        daemon_ = asNobody({"xscreensaver", "-no-splash"});
    }

    // A command of XScreenSaver's, as the user who runs it; whether it was taken.
    bool command(const std::string& what) {
        return pollUntil(
            [&] {
                return exitedWithZero(asNobody({"xscreensaver-command", what})->waitForExit(30s));
            },
            60s, 200ms);
    }

    [[nodiscard]] std::string errorOutput() const { return daemon_->errorOutput(); }

private:
    std::unique_ptr<ChildProcess> asNobody(std::vector<std::string> command) {
        std::vector<std::string> arguments{"--reuid=nobody", "--regid=nogroup", "--clear-groups",
                                           "--"};
        arguments.insert(arguments.end(), command.begin(), command.end());
        return std::make_unique<ChildProcess>("setpriv", arguments, environment_);
    }

    QTemporaryDir home_;
    std::vector<std::string> environment_;
    std::unique_ptr<ChildProcess> daemon_;
};

TEST(ScreensaverX11, XScreenSaverRunsItAsAHackAndEndsIt) {
    XClient x;
    ASSERT_TRUE(x.isOpen());
    XScreenSaverSession saver;
    ASSERT_TRUE(saver.command("-activate")) << saver.errorOutput();

    const QImage covering = photographCovering(kScreen);
    const int samples = kScreen.width() * kScreen.height() / 16;
    const auto unlike = [&] {
        return pixelsUnlike(x.capture(x.root()), covering, fieldsRegion(), 4);
    };
    EXPECT_TRUE(pollUntil([&] { return !hacksRunning().empty(); }, 60s))
        << "XScreenSaver started no hack: " << saver.errorOutput();
    EXPECT_TRUE(pollUntil([&] { return unlike() < samples / 2; }, 60s))
        << "the photograph does not cover the screen: " << unlike() << " of " << samples
        << " samples unlike it";
    const int covered = unlike();
    EXPECT_TRUE(pollUntil([&] { return unlike() > covered + 100; }, 60s)) << "no run drawn";

    ASSERT_TRUE(saver.command("-deactivate"));
    EXPECT_TRUE(pollUntil([] { return hacksRunning().empty(); }, 60s))
        << "the hack outlived its screensaver";
}

} // namespace
} // namespace dorvanel
