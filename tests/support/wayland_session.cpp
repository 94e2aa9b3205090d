/*
 * Starts a headless sway compositor and a wayvnc server on it, each under a throwaway folder and,
 * when run as root, as the user nobody, so tests can drive a real Wayland desktop. start writes
 * sway's config, waits for sway's Wayland and IPC sockets, reads the output's logical size over
 * IPC, then starts wayvnc and connects an RfbInput to it, keeping the first failure it meets in
 * failure_. Queries and window commands go over sway's IPC socket through ask, one connection per
 * request. Pointer and keys go through RFB, with logical points scaled to wayvnc's pixel
 * framebuffer. Clipboard reads and screen captures run wl-paste and grim as clients with
 * clientEnvironment.
 */
#include "wayland_session.h"

#include "poll.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <arpa/inet.h>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace dorvanel {

namespace {

using namespace std::chrono_literals;

// How long sway and wayvnc each may take to start on a busy machine.
constexpr auto kStartPatience = 15s;

// Message types of sway's i3-compatible IPC, written into ask's header: run a command, list the
// outputs, fetch the window tree.
constexpr int kIpcCommand = 0;
constexpr int kIpcGetOutputs = 3;
constexpr int kIpcGetTree = 4;

// A socket file descriptor, closed when it goes.
class Socket {
public:
    // Takes ownership of fd. A negative fd from a failed socket() is kept: every send and receive
    // on it fails, and the destructor closes nothing.
    explicit Socket(int fd) : fd_(fd) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    [[nodiscard]] int fd() const noexcept { return fd_; }

    // Loops because send may take only part of the buffer. MSG_NOSIGNAL makes a closed peer return
    // an error instead of raising SIGPIPE, which would end the test process. Any error or
    // zero-byte send gives false, with an unknown part already sent. A size of zero returns true
    // at once.
    bool sendAll(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const char*>(data);
        while (size > 0) {
            const ssize_t sent = ::send(fd_, bytes, size, MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
            bytes += sent;
            size -= static_cast<std::size_t>(sent);
        }
        return true;
    }

    // Loops until exactly size bytes arrive, since a stream may deliver a message in pieces. A
    // peer that closes first (recv returns 0), or any error, gives false and leaves data partly
    // filled.
    bool receiveAll(void* data, std::size_t size) {
        auto* bytes = static_cast<char*>(data);
        while (size > 0) {
            const ssize_t got = ::recv(fd_, bytes, size, 0);
            if (got <= 0)
                return false;
            bytes += got;
            size -= static_cast<std::size_t>(got);
        }
        return true;
    }

private:
    int fd_;
};

// mkdtemp replaces the trailing XXXXXX of pattern in place and creates the folder with owner-only
// access. The empty string means it failed, which start checks.
std::string makeFolder(const char* pattern) {
    std::string path = pattern;
    return mkdtemp(path.data()) ? path : std::string();
}

// std::to_chars writes the shortest text that reads back as the same double and ignores the C
// locale. A scale of 1.5 therefore becomes "1.5" in the config even while a test runs under a
// locale with decimal commas.
std::string decimal(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// Searches the sway tree depth-first, "nodes" before "floating_nodes" at each level. It returns
// the first node whose app_id matches and which is visible, so an invisible node with the same
// app_id is passed over.
std::optional<QJsonObject> findIn(const QJsonObject& node, const QString& appId) {
    if (node.value("app_id").toString() == appId && node.value("visible").toBool())
        return node;
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue child : node.value(children).toArray()) {
            if (auto found = findIn(child.toObject(), appId))
                return found;
        }
    }
    return std::nullopt;
}

// Whether sway carried out a command: its answer is a list of results, one a command.
bool succeeded(const std::optional<QByteArray>& answer) {
    // An absent answer, or one that is not a JSON array, gives an empty list and so false. Only
    // the first result is checked.
    const QJsonArray results = answer ? QJsonDocument::fromJson(*answer).array() : QJsonArray();
    return !results.isEmpty() && results.first().toObject().value("success").toBool();
}

// Missing keys read as 0, so a node without "rect" yields an empty rectangle at the origin.
QRect rectOf(const QJsonValue& value) {
    const QJsonObject rect = value.toObject();
    return {rect.value("x").toInt(), rect.value("y").toInt(), rect.value("width").toInt(),
            rect.value("height").toInt()};
}

} // namespace

// The least of the RFB protocol (RFC 6143) that works a pointer and a keyboard: the handshake
// without authentication, then PointerEvent and KeyEvent messages. Nothing is asked of the
// server, so it sends nothing after its greeting. The server handles the messages in the order
// they were sent, and passes them on to the compositor in that order.
class RfbInput {
public:
    // The socket is created before the path is checked. A path that cannot fit in sun_path with
    // its terminating NUL leaves connected_ false without any connect attempt.
    explicit RfbInput(const std::string& socketPath) : socket_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (socketPath.size() >= sizeof address.sun_path)
            return;
        std::strcpy(address.sun_path, socketPath.c_str());
        // connected_ is true only when both the connect and the whole handshake succeed.
        connected_ =
            ::connect(socket_.fd(), reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            handshake();
    }

    [[nodiscard]] bool connected() const noexcept { return connected_; }
    [[nodiscard]] QSize framebuffer() const noexcept { return framebuffer_; }

    // Returns once the release is sent. The pointer comes from a pixel beside the point: a
    // window newly mapped under a pointer that does not move is not entered, and a press there
    // reaches no one.
    bool click(QPoint at) {
        // Sends four PointerEvents: arrive beside the point, move onto it, press the left button
        // (mask 1), release. It stops and returns false at the first one that fails.
        return move(at + QPoint(1, 1), 0) && move(at, 0) && move(at, 1) && move(at, 0);
    }
    bool hover(QPoint at) { return move(at, 0); }

    // The keys pressed in order, then released in the opposite order: a chord.
    bool chord(std::initializer_list<std::uint32_t> keysyms) {
        // Once a send fails, && short-circuits and no later key is sent, releases included.
        bool sent = true;
        for (const std::uint32_t keysym : keysyms)
            sent = sent && key(keysym, true);
        for (auto keysym = std::rbegin(keysyms); keysym != std::rend(keysyms); ++keysym)
            sent = sent && key(*keysym, false);
        return sent;
    }

private:
    // Follows RFB 3.8: read the server's 12-byte version, answer with 3.8, read the security types
    // and pick None (1), read the 4-byte SecurityResult, send ClientInit with the shared flag,
    // then read ServerInit. A count of zero means the server refused, so it fails at once.
    bool handshake() {
        char version[12];
        std::uint8_t count = 0;
        if (!socket_.receiveAll(version, sizeof version) || !socket_.sendAll("RFB 003.008\n", 12) ||
            !socket_.receiveAll(&count, 1) || count == 0)
            return false;
        std::vector<std::uint8_t> types(count);
        if (!socket_.receiveAll(types.data(), types.size()) ||
            std::find(types.begin(), types.end(), kNoAuthentication) == types.end())
            return false;
        // Starts nonzero so that a failed read cannot pass as success. Zero reads the same in
        // either byte order, so no ntohl is needed.
        std::uint32_t result = 1;
        const std::uint8_t shared = 1;
        if (!socket_.sendAll(&kNoAuthentication, 1) || !socket_.receiveAll(&result, 4) ||
            result != 0 || !socket_.sendAll(&shared, 1))
            return false;
        // ServerInit holds width and height as big-endian 16-bit values, then a 16-byte pixel
        // format, then the name's 32-bit big-endian length at offset 20. For example, bytes 05 F4
        // 04 58 give a 1524 by 1112 framebuffer.
        std::uint8_t init[24];
        if (!socket_.receiveAll(init, sizeof init))
            return false;
        framebuffer_ = QSize(init[0] << 8 | init[1], init[2] << 8 | init[3]);
        std::uint32_t nameLength = 0;
        std::memcpy(&nameLength, init + 20, 4);
        // The name is read so that handshake reports success only once the whole greeting has
        // arrived.
        std::string name(ntohl(nameLength), '\0');
        return socket_.receiveAll(name.data(), name.size());
    }

    // A PointerEvent is type 5, the button mask, then x and y as big-endian 16-bit values. A
    // coordinate keeps only its low 16 bits.
    bool move(QPoint at, std::uint8_t buttons) {
        // Apart enough for the compositor to see a move, a press and a release, not a drag.
        if (sent_++ > 0)
            std::this_thread::sleep_for(15ms);
        const std::uint8_t message[6] = {5,
                                         buttons,
                                         static_cast<std::uint8_t>(at.x() >> 8),
                                         static_cast<std::uint8_t>(at.x()),
                                         static_cast<std::uint8_t>(at.y() >> 8),
                                         static_cast<std::uint8_t>(at.y())};
        return socket_.sendAll(message, sizeof message);
    }

    bool key(std::uint32_t keysym, bool down) {
        // Unlike move, every key waits 15 ms first, the first key included.
        std::this_thread::sleep_for(15ms);
        // A KeyEvent is type 4, the down flag, two padding bytes, then the X keysym as a
        // big-endian 32-bit value.
        const std::uint8_t message[8] = {4,
                                         static_cast<std::uint8_t>(down),
                                         0,
                                         0,
                                         static_cast<std::uint8_t>(keysym >> 24),
                                         static_cast<std::uint8_t>(keysym >> 16),
                                         static_cast<std::uint8_t>(keysym >> 8),
                                         static_cast<std::uint8_t>(keysym)};
        return socket_.sendAll(message, sizeof message);
    }

    static constexpr std::uint8_t kNoAuthentication = 1;
    Socket socket_;
    bool connected_ = false;
    QSize framebuffer_;
    // Counts pointer messages so that only the first goes out without the 15 ms wait.
    int sent_ = 0;
};

// outputPixels_ is the logical size times scale, rounded. 1016 by 741 at scale 1.5 gives 1524 by
// 1112, because 1111.5 rounds away from zero.
WaylandSession::WaylandSession(double scale, QSize outputLogical)
    : outputPixels_(static_cast<int>(std::lround(outputLogical.width() * scale)),
                    static_cast<int>(std::lround(outputLogical.height() * scale))) {
    // start sets failure_ itself for the failures it can describe. The generic text covers the
    // ones it leaves empty, such as a temporary folder that cannot be made.
    if (!start(scale) && failure_.empty())
        failure_ = "the Wayland session did not start";
}

WaylandSession::~WaylandSession() {
    // Tears down in order: the RFB connection, then wayvnc's process object, then sway's, and only
    // then the folders that held their sockets and config. Removal errors are ignored.
    stopMirroring();
    compositor_.reset();
    std::error_code ignored;
    for (const std::string& folder : {compositorFolder_, clientFolder_}) {
        if (!folder.empty())
            std::filesystem::remove_all(folder, ignored);
    }
}

// Builds [setpriv … --] env -i PATH=… HOME=… … [WAYLAND_DISPLAY=…] command…. env -i starts from an
// empty environment, and the compositor folder serves as both home and runtime folder, which is
// where start looks for sway's sockets.
std::vector<std::string> WaylandSession::asCompositorUser(std::vector<std::string> command) const {
    std::vector<std::string> environment = {"-i",
                                            "PATH=/usr/local/bin:/usr/bin:/bin",
                                            "HOME=" + compositorFolder_,
                                            "XDG_RUNTIME_DIR=" + compositorFolder_,
                                            "WLR_BACKENDS=headless",
                                            "WLR_LIBINPUT_NO_DEVICES=1",
                                            "WLR_RENDERER=pixman"};
    // Empty while sway itself starts, so only programs started after the socket is found, such as
    // wayvnc, get WAYLAND_DISPLAY.
    if (!waylandSocket_.empty())
        environment.push_back("WAYLAND_DISPLAY=" + waylandSocket_);
    // Each insert goes to the front, so later inserts end up first: the environment, then "env"
    // ahead of it, then setpriv ahead of everything.
    command.insert(command.begin(), environment.begin(), environment.end());
    command.insert(command.begin(), "env");
    if (geteuid() == 0)
        command.insert(command.begin(),
                       {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"});
    return command;
}

bool WaylandSession::start(double scale) {
    // The client folder keeps the test process's owner. The compositor folder may be handed to
    // nobody below.
    clientFolder_ = makeFolder("/tmp/dorvanel-client-XXXXXX");
    compositorFolder_ = makeFolder("/tmp/dorvanel-sway-XXXXXX");
    if (clientFolder_.empty() || compositorFolder_.empty())
        return false;
    const std::string config = compositorFolder_ + "/config";
    // The output is sized in pixels. Combined with the scale, this gives sway a logical output
    // size, which is read back over IPC below rather than computed.
    std::ofstream(config) << "xwayland disable\n"
                          << "output HEADLESS-1 resolution " << outputPixels_.width() << 'x'
                          << outputPixels_.height() << " position 0 0 scale " << decimal(scale)
                          << "\n"
                          << "default_border none\n"
                          << "default_floating_border none\n"
                          // Windows float, as on a desktop that stacks them: at their own size.
                          << "for_window [app_id=\".*\"] floating enable\n"
                          // The usual key to close a window, as a user presses it.
                          << "bindsym Mod1+F4 kill\n";
    // As root, sway runs as nobody and must read the config and create its sockets in a folder
    // that mkdtemp made for root alone.
    if (geteuid() == 0) {
        const passwd* user = getpwnam("nobody");
        if (!user || chown(compositorFolder_.c_str(), user->pw_uid, user->pw_gid) != 0 ||
            chown(config.c_str(), user->pw_uid, user->pw_gid) != 0) {
            failure_ = "cannot hand the compositor's folder to the user nobody";
            return false;
        }
    }

    auto sway = asCompositorUser({"sway", "-c", config});
    compositor_ =
        std::make_unique<ChildProcess>(sway.front(), std::vector(sway.begin() + 1, sway.end()));
    // Records each matching socket path as a side effect. The ".lock" file beside the Wayland
    // socket is skipped, and a directory error just yields nothing this round.
    const auto socketsFound = [&] {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(compositorFolder_, error)) {
            const std::string name = entry.path().filename();
            if (name.starts_with("wayland-") && !name.ends_with(".lock") && entry.is_socket())
                waylandSocket_ = entry.path();
            if (name.starts_with("sway-ipc.") && entry.is_socket())
                ipcSocket_ = entry.path();
        }
        return !waylandSocket_.empty() && !ipcSocket_.empty();
    };
    // The poll also stops when sway exits, so the second waitForExit tells an exit apart from
    // sockets found. Either an exit or the timeout fails with sway's error output.
    if (!pollUntil([&] { return socketsFound() || compositor_->waitForExit(0ms); },
                   kStartPatience) ||
        compositor_->waitForExit(0ms)) {
        failure_ = "sway did not start: " + compositor_->errorOutput();
        return false;
    }

    const auto outputs = ask(kIpcGetOutputs, {});
    // GET_OUTPUTS answers with a JSON array, and only the first output's rect is used. Its size is
    // logical, for example 1016 by 741 for 1524 by 1112 pixels at scale 1.5.
    const QJsonArray list = outputs ? QJsonDocument::fromJson(*outputs).array() : QJsonArray();
    if (list.isEmpty()) {
        failure_ = "sway has no output";
        return false;
    }
    outputLogical_ = rectOf(list.first().toObject().value("rect")).size();

    // On a socket in the compositor's own folder, which no other program can take first.
    const std::string vncSocket = compositorFolder_ + "/wayvnc";
    auto vnc = asCompositorUser({"wayvnc", "--unix-socket", vncSocket});
    vncServer_ =
        std::make_unique<ChildProcess>(vnc.front(), std::vector(vnc.begin() + 1, vnc.end()));
    // Each attempt makes a fresh RfbInput, dropping the previous one and its socket, so a refused
    // connection is retried until wayvnc listens.
    const auto connected = [&] {
        input_ = std::make_unique<RfbInput>(vncSocket);
        return input_->connected();
    };
    // If the poll ended because wayvnc exited, input_ holds a failed attempt, hence the second
    // check.
    if (!pollUntil([&] { return connected() || vncServer_->waitForExit(0ms); }, kStartPatience) ||
        !input_->connected()) {
        failure_ = "wayvnc did not start: " + vncServer_->errorOutput();
        return false;
    }
    return true;
}

void WaylandSession::stopMirroring() {
    // The client connection goes before the server it talks to.
    input_.reset();
    vncServer_.reset();
}

std::vector<std::string> WaylandSession::clientEnvironment() const {
    // No X server: DISPLAY goes, and so does any platform chosen for the tests themselves, so
    // that Qt picks its platform as on a user's Wayland desktop.
    return {"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY=" + waylandSocket_,
            "XDG_RUNTIME_DIR=" + clientFolder_, "XDG_SESSION_TYPE=wayland"};
}

// Opens a new connection per request. It returns nullopt on an overlong path, a refused connection
// or any short send or receive. The reply header has the same layout; only its length is read and
// its type is not checked.
std::optional<QByteArray> WaylandSession::ask(int type, const QByteArray& payload) {
    Socket ipc(::socket(AF_UNIX, SOCK_STREAM, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (ipcSocket_.size() >= sizeof address.sun_path)
        return std::nullopt;
    std::strcpy(address.sun_path, ipcSocket_.c_str());
    if (::connect(ipc.fd(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return std::nullopt;
    // "i3-ipc", the payload's length and the message type, in the machine's byte order.
    char header[14] = {'i', '3', '-', 'i', 'p', 'c'};
    const auto length = static_cast<std::uint32_t>(payload.size());
    const auto kind = static_cast<std::uint32_t>(type);
    std::memcpy(header + 6, &length, 4);
    std::memcpy(header + 10, &kind, 4);
    if (!ipc.sendAll(header, sizeof header) || !ipc.sendAll(payload.data(), payload.size()) ||
        !ipc.receiveAll(header, sizeof header))
        return std::nullopt;
    // The answer's length is read from bytes 6 to 9 in native order. A zero length gives an empty
    // array and a receive that succeeds at once.
    std::uint32_t answerLength = 0;
    std::memcpy(&answerLength, header + 6, 4);
    QByteArray answer(static_cast<qsizetype>(answerLength), '\0');
    if (!ipc.receiveAll(answer.data(), answer.size()))
        return std::nullopt;
    return answer;
}

std::optional<QJsonObject> WaylandSession::findNode(const std::string& appId) {
    // Any IPC failure counts as no node.
    const auto tree = ask(kIpcGetTree, {});
    if (!tree)
        return std::nullopt;
    return findIn(QJsonDocument::fromJson(*tree).object(), QString::fromStdString(appId));
}

std::optional<QRect> WaylandSession::findWindow(const std::string& appId,
                                                std::chrono::milliseconds patience) {
    // pollUntil's result is dropped because found itself tells whether a visible window appeared
    // within patience, and holds its rect from sway's tree.
    std::optional<QRect> found;
    (void)pollUntil(
        [&] {
            const auto node = findNode(appId);
            if (node)
                found = rectOf(node->value("rect"));
            return found.has_value();
        },
        patience);
    return found;
}

bool WaylandSession::windowGone(const std::string& appId) {
    // Also true when sway cannot be asked, since findNode then gives nullopt.
    return !findNode(appId);
}

// wayvnc's framebuffer is the output in pixels; the compositor maps it onto the output's logical
// extent.
QPoint WaylandSession::toFramebuffer(QPoint logical) const {
    // Scales each axis by pixels over logical size. At 1524 pixels across 1016 logical units, x =
    // 500 maps to lround(500 × 1.5) = 750. input_ is used unchecked, so the callers below test it
    // first.
    const QSize pixels = input_->framebuffer();
    const auto scaled = [](int value, int pixelExtent, int logicalExtent) {
        return static_cast<int>(std::lround(value * double(pixelExtent) / logicalExtent));
    };
    return {scaled(logical.x(), pixels.width(), outputLogical_.width()),
            scaled(logical.y(), pixels.height(), outputLogical_.height())};
}

bool WaylandSession::click(QPoint at) {
    // input_ is null before wayvnc is connected and after stopMirroring, and then nothing is sent.
    return input_ && input_->click(toFramebuffer(at));
}

bool WaylandSession::movePointerAway() {
    // Moves to the last logical pixel on both axes, for example (1015, 740) on a 1016 by 741
    // output.
    return input_ &&
           input_->hover(toFramebuffer({outputLogical_.width() - 1, outputLogical_.height() - 1}));
}

bool WaylandSession::press(std::initializer_list<std::uint32_t> keysyms) {
    return input_ && input_->chord(keysyms);
}

bool WaylandSession::pressCloseKey() {
    // Alt+F4 matches the "bindsym Mod1+F4 kill" line written into the config.
    return press({keysym::kAlt, keysym::kF4});
}

std::optional<std::string> WaylandSession::clipboardText() {
    // Runs as a Wayland client of the session. Anything but a zero exit within 30 s gives nullopt.
    ChildProcess paste("wl-paste", {"--no-newline"}, clientEnvironment());
    if (!exitedWithZero(paste.waitForExit(30s)))
        return std::nullopt;
    return paste.output();
}

QImage WaylandSession::clipboardPicture() {
    ChildProcess paste("wl-paste", {"--type", "image/png"}, clientEnvironment());
    if (!exitedWithZero(paste.waitForExit(30s)))
        return {};
    const std::string png = paste.output();
    // A failed decode gives a null image, which stays null after conversion. Otherwise the pixels
    // come back as RGB32, ready for direct comparison with QRgb values.
    return QImage::fromData(QByteArray::fromStdString(png), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

bool WaylandSession::askToResize(const std::string& appId, QSize size) {
    // Selects windows by app_id. For example, "app" and 300 by 200 give [app_id="app"] resize set
    // width 300 px height 200 px.
    const std::string command = "[app_id=\"" + appId + "\"] resize set width " +
                                std::to_string(size.width()) + " px height " +
                                std::to_string(size.height()) + " px";
    return succeeded(ask(kIpcCommand, QByteArray::fromStdString(command)));
}

QImage WaylandSession::capture(QRect area) {
    const std::string file = clientFolder_ + "/capture.png";
    // grim's geometry is written "x,y wxh": QRect(10, 20, 300, 200) gives "10,20 300x200".
    const std::string geometry = std::to_string(area.x()) + ',' + std::to_string(area.y()) + ' ' +
                                 std::to_string(area.width()) + 'x' + std::to_string(area.height());
    ChildProcess grim("grim", {"-g", geometry, file}, clientEnvironment());
    if (!exitedWithZero(grim.waitForExit(30s)))
        return {};
    QImage image(QString::fromStdString(file));
    // The image is loaded into memory first, so the file can go. Every capture reuses the same
    // path.
    std::remove(file.c_str());
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace dorvanel
