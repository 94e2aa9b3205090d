/*
 * Wraps one Xlib connection for the tests: it finds and watches top-level windows, reads their
 * size, icon property and pixels, makes a plain window, and sends client messages that close,
 * maximise or ping a window. Errors the server sends go to a handler that records their text in a
 * list held at namespace scope, shared by every XClient in the process, instead of ending the
 * program. takeErrors first syncs, so errors from every request sent so far have arrived, then
 * hands the list over and empties it. The listing flag, set only around the tree walk in
 * findMappedWindow, drops BadWindow errors met there.
 */
#include "x_client.h"

#include "poll.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <thread>
#include <utility>
#include <vector>

namespace dorvanel {

namespace {

// What the X server refused, since the last look. Xlib's own handler would end the whole test
// program at the first refusal (a window that vanished under a question, say), with no report.
std::vector<std::string> refusals;

// While the windows on the screen are listed, any of them may go away between the list and a
// question about it (a menu closing, another program's window): the server then answers that the
// window does not exist, which is no fault of anyone's.
bool listing = false;

// Returning 0 lets Xlib carry on. A BadWindow met while listing is dropped; any other error, or a
// BadWindow outside a listing, is kept with its request code and resource id.
int recordRefusal(Display* display, XErrorEvent* error) {
    if (listing && error->error_code == BadWindow)
        return 0;
    char text[256] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    refusals.push_back(std::string(text) + " (request " + std::to_string(error->request_code) +
                       ", resource " + std::to_string(error->resourceid) + ")");
    return 0;
}

// An unnamed window, or one whose name cannot be fetched, gives an empty string.
std::string windowName(Display* display, Window window) {
    char* name = nullptr;
    std::string text;
    if (XFetchName(display, window, &name) && name)
        text = name;
    XFree(name);
    return text;
}

} // namespace

// If no display opens, display_ stays null; isOpen reports that, and takeErrors and the destructor
// skip it. The handler is installed either way and applies to the whole process.
XClient::XClient() : display_(XOpenDisplay(nullptr)) {
    XSetErrorHandler(recordRefusal);
}

std::vector<std::string> XClient::takeErrors() {
    if (display_)
        XSync(display_, False); // the answers to every request sent so far
    // std::exchange returns what was collected and leaves the list empty, so each error is
    // reported only once.
    return std::exchange(refusals, {});
}

XClient::~XClient() {
    if (display_)
        XCloseDisplay(display_);
}

// Tries every 10 ms and returns the last try's result, so nothing comes back when the time runs
// out.
std::optional<XClient::WindowId> XClient::findMappedWindow(const std::string& name,
                                                           std::chrono::milliseconds patience) {
    std::optional<WindowId> found;
    (void)pollUntil(
        [&] {
            // Xlib reports the error of a question as it reads the answer, within the call.
            listing = true;
            // Depth 4 looks at the root's children and three levels below them, deep enough to
            // reach a client window inside a window manager's frame.
            found = findIn(DefaultRootWindow(display_), name, 4);
            listing = false;
            return found.has_value();
        },
        patience, std::chrono::milliseconds(10));
    return found;
}

// Depth-first in the order XQueryTree lists the children, stopping at the first match. A child
// that is not viewable is skipped together with its subtree, and a viewable child whose name
// differs is searched only while depth > 1.
std::optional<XClient::WindowId> XClient::findIn(WindowId parent, const std::string& name,
                                                 int depth) {
    Window root = 0, up = 0, *children = nullptr;
    unsigned count = 0;
    // A parent that vanished answers nothing and counts as holding no match.
    if (!XQueryTree(display_, parent, &root, &up, &children, &count))
        return std::nullopt;
    std::optional<WindowId> found;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display_, children[i], &attributes) ||
            attributes.map_state != IsViewable)
            continue;
        if (windowName(display_, children[i]) == name)
            found = children[i];
        else if (depth > 1)
            found = findIn(children[i], name, depth - 1);
    }
    XFree(children);
    return found;
}

bool XClient::waitForWindowManager(std::chrono::milliseconds patience) {
    // A running window manager puts its check window in this property of the root; one
    // window-typed item is taken as proof.
    const Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
    return pollUntil(
        [&] {
            Atom type = 0;
            int format = 0;
            unsigned long count = 0, remaining = 0;
            unsigned char* data = nullptr;
            const bool found = XGetWindowProperty(display_, DefaultRootWindow(display_), check, 0,
                                                  1, False, XA_WINDOW, &type, &format, &count,
                                                  &remaining, &data) == Success &&
                               count == 1;
            XFree(data);
            return found;
        },
        patience);
}

void XClient::watchMaps() {
    // Brings map events for the root's children; the XSync makes the selection take effect before
    // the caller starts a program, so no map is missed.
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XSync(display_, False);
}

std::optional<XClient::WindowId> XClient::nextMappedWindow(std::chrono::milliseconds patience) {
    std::optional<WindowId> mapped;
    (void)pollUntil(
        [&] {
            // Events other than a top-level MapNotify are read and dropped; events after the match
            // stay queued for the next call.
            while (!mapped && XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display_))
                    mapped = event.xmap.window;
            }
            return mapped.has_value();
        },
        patience, std::chrono::milliseconds(1));
    return mapped;
}

QSize XClient::size(WindowId window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes))
        return {};
    return {attributes.width, attributes.height};
}

// Reads up to 1 << 20 items of 32 bits; a bigger property is read only in part.
std::set<std::pair<long, long>> XClient::iconSizes(WindowId window) {
    const Atom icon = XInternAtom(display_, "_NET_WM_ICON", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    std::set<std::pair<long, long>> sizes;
    if (XGetWindowProperty(display_, window, icon, 0, 1 << 20, False, XA_CARDINAL, &type, &format,
                           &count, &remaining, &data) == Success &&
        data) {
        // Width, height, then the pixels, image after image; Xlib hands 32-bit items as longs.
        const auto* values = reinterpret_cast<const long*>(data);
        // Each image takes 2 + width × height items. A 32×32 and a 16×16 icon give 2 + 1024 + 2 +
        // 256 = 1284 items: at goes 0, 1026, 1284, giving {(16,16), (32,32)}.
        for (unsigned long at = 0; at + 2 <= count; at += 2 + values[at] * values[at + 1])
            sizes.emplace(values[at], values[at + 1]);
    }
    XFree(data);
    return sizes;
}

QRgb XClient::pixel(WindowId window, QPoint at) {
    XImage* image = XGetImage(display_, window, at.x(), at.y(), 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return 0;
    // The pixel value is read as 0xRRGGBB with alpha forced opaque; 0 comes back when the point
    // cannot be read.
    const QRgb value = 0xFF000000 | (XGetPixel(image, 0, 0) & 0xFFFFFF);
    XDestroyImage(image);
    return value;
}

QImage XClient::capture(WindowId window) {
    // An empty size means the window could not be queried; the result is then a null image, as
    // when XGetImage fails.
    const QSize extent = size(window);
    XImage* image = extent.isEmpty() ? nullptr
                                     : XGetImage(display_, window, 0, 0, extent.width(),
                                                 extent.height(), AllPlanes, ZPixmap);
    if (!image)
        return {};
    QImage copy(extent, QImage::Format_RGB32);
    for (int y = 0; y < extent.height(); ++y)
        for (int x = 0; x < extent.width(); ++x)
            copy.setPixel(x, y, 0xFF000000 | (XGetPixel(image, x, y) & 0xFFFFFF));
    XDestroyImage(image);
    return copy;
}

XClient::WindowId XClient::root() const {
    return DefaultRootWindow(display_);
}

XClient::WindowId XClient::createWindow(QSize size) {
    const int screen = DefaultScreen(display_);
    XSetWindowAttributes attributes{};
    // The background is black, so the window shows black wherever nothing has been drawn.
    attributes.override_redirect = True; // no window manager places or frames it
    attributes.background_pixel = BlackPixel(display_, screen);
    const Window window =
        XCreateWindow(display_, root(), 0, 0, static_cast<unsigned>(size.width()),
                      static_cast<unsigned>(size.height()), 0, CopyFromParent, InputOutput,
                      CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
    XMapWindow(display_, window);
    // The sync makes sure the window exists and is mapped before its id is handed back.
    XSync(display_, False);
    return window;
}

std::vector<XClient::WindowId> XClient::children(WindowId window) {
    Window rootReturn = 0;
    Window parent = 0;
    Window* list = nullptr;
    unsigned count = 0;
    std::vector<WindowId> found;
    if (XQueryTree(display_, window, &rootReturn, &parent, &list, &count))
        found.assign(list, list + count);
    XFree(list);
    return found;
}

// The items are the action (1 adds), the two states to add, and 1 as the source of the request; a
// window manager receives this on the root with these masks.
void XClient::maximise(WindowId window) {
    const long add = 1, fromAnApplication = 1;
    sendMessage(window, DefaultRootWindow(display_), "_NET_WM_STATE",
                {add, atom("_NET_WM_STATE_MAXIMIZED_VERT"), atom("_NET_WM_STATE_MAXIMIZED_HORZ"),
                 fromAnApplication},
                SubstructureRedirectMask | SubstructureNotifyMask);
}

// Each call takes a fresh stamp from pings_, so a late answer to an earlier ping is not taken for
// this one. Every other event read while waiting is dropped, map events that nextMappedWindow
// waits for included.
bool XClient::ping(WindowId window, std::chrono::milliseconds patience,
                   const std::function<void()>& idle) {
    // The answer goes to the root window, to those that watch its structure.
    XSelectInput(display_, DefaultRootWindow(display_),
                 StructureNotifyMask | SubstructureNotifyMask);
    const Atom protocols = XInternAtom(display_, "WM_PROTOCOLS", False);
    const long pingAtom = atom("_NET_WM_PING");
    const long stamp = ++pings_;
    // The items are the ping atom, the stamp in the timestamp's place, and the window.
    sendMessage(window, window, "WM_PROTOCOLS", {pingAtom, stamp, static_cast<long>(window)},
                NoEventMask);
    return pollUntil(
        [&] {
            while (XPending(display_)) {
                XEvent answer;
                XNextEvent(display_, &answer);
                if (answer.type == ClientMessage && answer.xclient.message_type == protocols &&
                    answer.xclient.data.l[0] == pingAtom && answer.xclient.data.l[1] == stamp)
                    return true;
            }
            if (idle)
                idle();
            return false;
        },
        patience, std::chrono::milliseconds(1));
}

void XClient::askToClose(WindowId window) {
    // CurrentTime stands in for the timestamp; no answer is awaited.
    sendMessage(window, window, "WM_PROTOCOLS", {atom("WM_DELETE_WINDOW"), CurrentTime},
                NoEventMask);
}

long XClient::atom(const char* name) {
    return static_cast<long>(XInternAtom(display_, name, False));
}

// Only five longs fit in a client message, so data holds at most five items; unused items stay
// zero.
void XClient::sendMessage(WindowId about, WindowId to, const char* type,
                          std::initializer_list<long> data, long mask) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = about;
    event.xclient.message_type = XInternAtom(display_, type, False);
    event.xclient.format = 32;
    int i = 0;
    for (const long item : data)
        event.xclient.data.l[i++] = item;
    XSendEvent(display_, to, False, mask, &event);
    // The flush sends the event at once without waiting for any reply.
    XFlush(display_);
}

} // namespace dorvanel
