#pragma once

#include <QString>
#include <QWindow>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace dorvanel {

// The X11 window another program gives a screensaver to draw into, as XScreenSaver gives its
// hacks one, taken up by Qt as a foreign window.
struct HostWindow {
    std::unique_ptr<QWindow> window; // null where there is none
    QString failure;                 // why, when a window was named and cannot be had
};

// The window with that id, on the X11 display the application is connected to.
[[nodiscard]] HostWindow hostWindow(unsigned long id);

// The window XScreenSaver names in XSCREENSAVER_WINDOW, if it names one.
[[nodiscard]] std::optional<unsigned long> xscreensaverWindow();

// A window id as X11 programs write it, in hexadecimal after 0x or in decimal; what is wrong with
// it, empty if nothing.
[[nodiscard]] std::string checkWindowId(std::string_view id);
[[nodiscard]] std::optional<unsigned long> readWindowId(std::string_view id);

// Whether the application draws on an X11 display.
[[nodiscard]] bool isOnX11();

} // namespace dorvanel
