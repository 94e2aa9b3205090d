#pragma once

// A few questions to the X server about top-level windows, and a few requests. The Xlib headers
// stay in the .cpp: their macros (None, Bool, Status) clash with everything.
#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QSize>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct _XDisplay; // Xlib's Display

namespace dorvanel {

class XClient {
public:
    using WindowId = unsigned long;

    XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;
    ~XClient();

    [[nodiscard]] bool isOpen() const noexcept { return display_ != nullptr; }

    // The errors the X server has sent for this program's requests since the last call, each
    // described; a question that met one has answered with nothing.
    [[nodiscard]] std::vector<std::string> takeErrors();

    // A mapped top-level window with this name, once one shows up within the time; under a
    // window manager, the client window inside its frame.
    [[nodiscard]] std::optional<WindowId> findMappedWindow(const std::string& name,
                                                           std::chrono::milliseconds patience);
    // Whether a window manager has taken the screen over within the time.
    [[nodiscard]] bool waitForWindowManager(std::chrono::milliseconds patience);

    // Top-level windows mapped from now on, in the order the server maps them: call
    // watchMaps() before starting the program that maps them.
    void watchMaps();
    [[nodiscard]] std::optional<WindowId> nextMappedWindow(std::chrono::milliseconds patience);

    [[nodiscard]] QSize size(WindowId window);
    // The sizes of the images in the window's _NET_WM_ICON.
    [[nodiscard]] std::set<std::pair<long, long>> iconSizes(WindowId window);
    [[nodiscard]] QRgb pixel(WindowId window, QPoint at);
    // The whole window as it is on the screen.
    [[nodiscard]] QImage capture(WindowId window);

    // The screen's root window.
    [[nodiscard]] WindowId root() const;
    // A plain window of the size, made and mapped at the screen's top-left corner, as another
    // program makes a window for a screensaver to draw into.
    [[nodiscard]] WindowId createWindow(QSize size);
    // The windows inside the window, bottom to top.
    [[nodiscard]] std::vector<WindowId> children(WindowId window);

    // What a window manager sends when the user closes the window.
    void askToClose(WindowId window);
    // Asks the window manager to maximise the window.
    void maximise(WindowId window);
    // Sends the window a _NET_WM_PING and waits for its answer, which it gives only from its event
    // loop: once it comes, everything sent to the window before has been handled. `idle` runs
    // while waiting (to serve the clipboard, say).
    [[nodiscard]] bool ping(WindowId window, std::chrono::milliseconds patience,
                            const std::function<void()>& idle = {});

private:
    // A window of the name among the mapped descendants of `parent`, `depth` levels down; a window
    // that vanishes while it is looked at is passed over, and no error.
    std::optional<WindowId> findIn(WindowId parent, const std::string& name, int depth);
    long atom(const char* name);
    // A 32-bit client message of the type about a window, sent to `to` with the event mask.
    void sendMessage(WindowId about, WindowId to, const char* type,
                     std::initializer_list<long> data, long mask);

    ::_XDisplay* display_;
    long pings_ = 0;
};

} // namespace dorvanel
