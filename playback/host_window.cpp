/*
 * Finds an X11 window by id and wraps it as a Qt foreign window with that window's geometry,
 * giving a reason when it cannot. The id may come from XSCREENSAVER_WINDOW or from text read by
 * readWindowId. readWindowId accepts decimal or 0x hexadecimal and rejects empty text, zero or
 * trailing characters.
 */
#include "host_window.h"

#include <QGuiApplication>
#include <X11/Xlib.h>
#include <charconv>
#include <cstdlib>

namespace dorvanel {

namespace {

// Xlib reports a missing window through its error handler, which would end the program.
int lastXError = 0;

int keepXError(Display*, XErrorEvent* error) {
    lastXError = error->error_code;
    return 0;
}

} // namespace

bool isOnX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

HostWindow hostWindow(unsigned long id) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display())
        return {nullptr, QStringLiteral("there is no X11 display to find it on")};
    Display* display = x11->display();
    // The first sync flushes earlier requests, so only this query's errors reach the temporary
    // handler. The second waits for any such error to arrive before the handler is restored.
    XSync(display, False);
    lastXError = 0;
    const auto previous = XSetErrorHandler(keepXError);
    XWindowAttributes attributes{};
    const Status found = XGetWindowAttributes(display, id, &attributes);
    XSync(display, False);
    XSetErrorHandler(previous);
    if (!found || lastXError != 0)
        return {nullptr, QStringLiteral("there is no window 0x%1").arg(id, 0, 16)};
    std::unique_ptr<QWindow> window(QWindow::fromWinId(id));
    if (window)
        window->setGeometry(attributes.x, attributes.y, attributes.width, attributes.height);
    return {std::move(window), {}};
}

std::optional<unsigned long> xscreensaverWindow() {
    const char* named = std::getenv("XSCREENSAVER_WINDOW");
    return named ? readWindowId(named) : std::nullopt;
}

std::optional<unsigned long> readWindowId(std::string_view id) {
    int base = 10;
    if (id.starts_with("0x") || id.starts_with("0X")) {
        id.remove_prefix(2);
        base = 16;
    }
    unsigned long value = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value, base);
    // For example, "0x1a" reads as 26 in base 16, while "12ab" fails because parsing stops before
    // the end.
    if (id.empty() || error != std::errc() || end != id.data() + id.size() || value == 0)
        return std::nullopt;
    return value;
}

std::string checkWindowId(std::string_view id) {
    if (readWindowId(id))
        return {};
    return "a window's number is needed, in hexadecimal after 0x or in decimal";
}

} // namespace dorvanel
