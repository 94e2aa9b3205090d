#pragma once

// A Wayland desktop of the tests' own: sway on its headless backend, with wayvnc beside it for a
// pointer and a keyboard, and grim for screenshots. Sway refuses to run as root, so under root the
// compositor and wayvnc run as the unprivileged user `nobody`, in a runtime folder of their own;
// the tests and the programs they start stay who they are and reach the compositor by its socket's
// full path.
#include "child_process.h"

#include <QImage>
#include <QJsonObject>
#include <QPoint>
#include <QRect>
#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dorvanel {

// The X keysyms of the keys the tests press, as RFB names keys.
namespace keysym {
constexpr std::uint32_t kAlt = 0xffe9;
constexpr std::uint32_t kControl = 0xffe3;
constexpr std::uint32_t kShift = 0xffe1;
constexpr std::uint32_t kF4 = 0xffc1;
constexpr std::uint32_t kA = 0x61;
constexpr std::uint32_t kC = 0x63;
constexpr std::uint32_t kM = 0x6d;
constexpr std::uint32_t kR = 0x72;
constexpr std::uint32_t kSpace = 0x20;
constexpr std::uint32_t kShiftedC = 0x43; // an RFB client sends the shifted keysym with Shift held
constexpr std::uint32_t kShiftedS = 0x53;
constexpr std::uint32_t kReturn = 0xff0d;
} // namespace keysym

class RfbInput;

class WaylandSession {
public:
    // One headless output of the given size in its own units, at the given scale.
    explicit WaylandSession(double scale = 1.0, QSize outputLogical = {1600, 1200});
    WaylandSession(const WaylandSession&) = delete;
    WaylandSession& operator=(const WaylandSession&) = delete;
    ~WaylandSession();

    // Empty when the session runs; otherwise what went wrong, for the test's message.
    [[nodiscard]] const std::string& failure() const noexcept { return failure_; }

    // The environment of a program started on this desktop instead of an X server.
    [[nodiscard]] std::vector<std::string> clientEnvironment() const;

    // Where a mapped window with this application id lies, in the desktop's logical
    // coordinates, once one shows up within the time.
    [[nodiscard]] std::optional<QRect> findWindow(const std::string& appId,
                                                  std::chrono::milliseconds patience);
    // Whether no window with this application id is mapped any more.
    [[nodiscard]] bool windowGone(const std::string& appId);

    // A click of the primary button at a point in logical coordinates, through wayvnc.
    [[nodiscard]] bool click(QPoint at);
    // The pointer to the output's far corner, where the compositor's cursor is out of the
    // screenshots of a window.
    [[nodiscard]] bool movePointerAway();
    // Stops wayvnc, whose client has it copy the screen at every frame: the desktop as a user
    // has it, for measuring. Clicks go with it.
    void stopMirroring();
    // What the desktop does when the user resizes the window: xdg_toplevel.configure, asked
    // for over sway's own socket. The size is in the desktop's logical units.
    [[nodiscard]] bool askToResize(const std::string& appId, QSize size);
    // What the desktop does when the user closes the window: xdg_toplevel.close, from Alt+F4
    // pressed on the focused window through wayvnc. Unlike a request over sway's own socket, it
    // reaches the window after every click and key sent before it.
    [[nodiscard]] bool pressCloseKey();
    // Keys pressed together on the focused window through wayvnc, as X keysyms.
    [[nodiscard]] bool press(std::initializer_list<std::uint32_t> keysyms);
    // Text typed on the focused window, one key at a time: lower-case letters, digits and the
    // unshifted punctuation of a U.S. keyboard only, whose keysyms are their ASCII codes.
    [[nodiscard]] bool type(const std::string& text);
    // Whether the window with this title has the keyboard, or gets it within the time.
    [[nodiscard]] bool awaitFocus(const std::string& title, std::chrono::milliseconds patience);
    // The text on the clipboard, as another program pastes it; nothing when there is none.
    [[nodiscard]] std::optional<std::string> clipboardText();
    // The picture on the clipboard, as another program pastes it as PNG; null when there is none.
    [[nodiscard]] QImage clipboardPicture();

    // The screen in a rectangle of logical coordinates, at the output's resolution.
    [[nodiscard]] QImage capture(QRect area);

private:
    // The start, step by step; each says what failed in failure_.
    bool start(double scale);
    bool makeFolders();
    bool handToCompositorUser(const std::string& path);
    bool writeConfig(double scale);
    bool startCompositor();
    bool findSockets();
    bool readOutput();
    bool startVncServer();
    [[nodiscard]] std::optional<QJsonObject> findNode(const std::string& appId);
    [[nodiscard]] std::optional<QJsonObject>
    findNode(const std::function<bool(const QJsonObject&)>& wanted);
    // A command or question over sway's IPC socket; its JSON answer, or nothing.
    [[nodiscard]] std::optional<QByteArray> ask(int type, const QByteArray& payload);
    [[nodiscard]] std::unique_ptr<ChildProcess>
    startAsCompositorUser(std::vector<std::string> command) const;
    [[nodiscard]] QPoint toFramebuffer(QPoint logical) const;

    std::string failure_;
    std::string compositorFolder_; // the compositor's runtime folder
    std::string clientFolder_;     // the clients' runtime folder
    std::string configFile_;
    std::string waylandSocket_;
    std::string ipcSocket_;
    QSize outputPixels_;
    QSize outputLogical_;
    std::unique_ptr<ChildProcess> compositor_;
    std::unique_ptr<ChildProcess> vncServer_;
    std::unique_ptr<RfbInput> input_;
};

} // namespace dorvanel
