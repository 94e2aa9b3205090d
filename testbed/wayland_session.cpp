/*
 * Runs a headless sway as a nested desktop for tests: the constructor makes temporary folders,
 * writes the config, starts sway, reads its output and starts wayvnc. Each step needs the one
 * before it, and the first failure leaves its reason in failure_. Queries and commands go to sway
 * over its IPC socket, one connection per ask. Pointer and keys go through RfbInput to wayvnc,
 * with logical points scaled to wayvnc's framebuffer. Clipboard and screen captures run wl-paste
 * and grim as clients with clientEnvironment(). The destructor drops the input and wayvnc before
 * sway, then removes both folders.
 */
#include "wayland_session.h"

#include "poll.h"
#include "rfb_input.h"
#include "unix_socket.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <unistd.h>

namespace dorvanel {

namespace {

using namespace std::chrono_literals;

// How long sway and wayvnc each may take to start on a busy machine.
constexpr auto kStartPatience = 15s;

// Message types of sway's IPC: RUN_COMMAND, GET_OUTPUTS and GET_TREE.
constexpr int kIpcCommand = 0;
constexpr int kIpcGetOutputs = 3;
constexpr int kIpcGetTree = 4;

std::string makeFolder(const char* pattern) {
    std::string path = pattern;
    // mkdtemp fills in the XXXXXX and creates the folder with mode 0700.
    return mkdtemp(path.data()) ? path : std::string();
}

std::string decimal(double value) {
    char text[32];
    // to_chars gives the shortest form and is unaffected by the locale, so a scale of 1.5 is
    // written as "1.5" for sway's config.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// Depth-first and pre-order, so the first match wins. Floating windows, which the config makes of
// every window, hang under floating_nodes rather than nodes.
std::optional<QJsonObject> findIn(const QJsonObject& node,
                                  const std::function<bool(const QJsonObject&)>& wanted) {
    if (wanted(node))
        return node;
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue child : node.value(children).toArray()) {
            if (auto found = findIn(child.toObject(), wanted))
                return found;
        }
    }
    return std::nullopt;
}

// Whether sway carried out a command: its answer is a list of results, one a command.
bool succeeded(const std::optional<QByteArray>& answer) {
    const QJsonArray results = answer ? QJsonDocument::fromJson(*answer).array() : QJsonArray();
    // Only the first result is checked, since each caller sends a single command.
    return !results.isEmpty() && results.first().toObject().value("success").toBool();
}

QRect rectOf(const QJsonValue& value) {
    const QJsonObject rect = value.toObject();
    return {rect.value("x").toInt(), rect.value("y").toInt(), rect.value("width").toInt(),
            rect.value("height").toInt()};
}

} // namespace

// The output's size in pixels is the logical size times the scale: 1280x800 at 1.5 gives
// 1920x1200.
WaylandSession::WaylandSession(double scale, QSize outputLogical)
    : outputPixels_(static_cast<int>(std::lround(outputLogical.width() * scale)),
                    static_cast<int>(std::lround(outputLogical.height() * scale))) {
    if (!start(scale) && failure_.empty())
        failure_ = "the Wayland session did not start";
}

WaylandSession::~WaylandSession() {
    // The RFB connection and wayvnc go first, while the compositor they depend on still runs.
    stopMirroring();
    compositor_.reset();
    std::error_code ignored;
    for (const std::string& folder : {compositorFolder_, clientFolder_}) {
        if (!folder.empty())
            std::filesystem::remove_all(folder, ignored);
    }
}

std::unique_ptr<ChildProcess>
WaylandSession::startAsCompositorUser(std::vector<std::string> command) const {
    // env -i starts the child from an empty environment, so only these entries reach it. The
    // wlroots variables select a headless backend with no input devices and the software renderer.
    std::vector<std::string> environment = {"-i",
                                            "PATH=/usr/local/bin:/usr/bin:/bin",
                                            "HOME=" + compositorFolder_,
                                            "XDG_RUNTIME_DIR=" + compositorFolder_,
                                            "WLR_BACKENDS=headless",
                                            "WLR_LIBINPUT_NO_DEVICES=1",
                                            "WLR_RENDERER=pixman"};
    // Empty while sway itself starts; set by then for wayvnc, which connects to sway as a client.
    if (!waylandSocket_.empty())
        environment.push_back("WAYLAND_DISPLAY=" + waylandSocket_);
    command.insert(command.begin(), environment.begin(), environment.end());
    command.insert(command.begin(), "env");
    // Running as root, the command becomes setpriv --reuid=nobody --regid=nogroup --clear-groups
    // -- env -i … sway -c <config>.
    if (geteuid() == 0)
        command.insert(command.begin(),
                       {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"});
    return std::make_unique<ChildProcess>(command.front(),
                                          std::vector(command.begin() + 1, command.end()));
}

bool WaylandSession::start(double scale) {
    return makeFolders() && writeConfig(scale) && startCompositor() && readOutput() &&
           startVncServer();
}

bool WaylandSession::makeFolders() {
    clientFolder_ = makeFolder("/tmp/dorvanel-client-XXXXXX");
    compositorFolder_ = makeFolder("/tmp/dorvanel-sway-XXXXXX");
    return !clientFolder_.empty() && !compositorFolder_.empty() &&
           handToCompositorUser(compositorFolder_);
}

// Under root the compositor runs as nobody, who must own its folder and what is in it.
bool WaylandSession::handToCompositorUser(const std::string& path) {
    // A normal user already owns the folders it made.
    if (geteuid() != 0)
        return true;
    const passwd* user = getpwnam("nobody");
    if (user && chown(path.c_str(), user->pw_uid, user->pw_gid) == 0)
        return true;
    failure_ = "cannot hand " + path + " to the user nobody";
    return false;
}

bool WaylandSession::writeConfig(double scale) {
    configFile_ = compositorFolder_ + "/config";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before it is chowned.
    std::ofstream(configFile_)
        << "xwayland disable\n"
        << "output HEADLESS-1 resolution " << outputPixels_.width() << 'x' << outputPixels_.height()
        << " position 0 0 scale " << decimal(scale) << "\n"
        << "default_border none\n"
        << "default_floating_border none\n"
        // Windows float, as on a desktop that stacks them: at their own size.
        << "for_window [app_id=\".*\"] floating enable\n"
        // The usual key to close a window, as a user presses it.
        << "bindsym Mod1+F4 kill\n";
    return handToCompositorUser(configFile_);
}

// Sway is ready once its Wayland and IPC sockets are in its folder.
bool WaylandSession::startCompositor() {
    compositor_ = startAsCompositorUser({"sway", "-c", configFile_});
    // The wait ends early if sway exits. A true result therefore has to be checked against exit
    // once more before counting as a start.
    const bool started =
        pollUntil([&] { return findSockets() || compositor_->waitForExit(0ms); }, kStartPatience);
    if (started && !compositor_->waitForExit(0ms))
        return true;
    // This covers both sway exiting and the patience running out; in either case its stderr goes
    // into the reason.
    failure_ = "sway did not start: " + compositor_->errorOutput();
    return false;
}

bool WaylandSession::findSockets() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(compositorFolder_, error)) {
        const std::string name = entry.path().filename();
        // Sway's Wayland socket has a "wayland-N.lock" file beside it, which is skipped. When
        // several entries match, the last one seen is kept.
        if (name.starts_with("wayland-") && !name.ends_with(".lock") && entry.is_socket())
            waylandSocket_ = entry.path();
        if (name.starts_with("sway-ipc.") && entry.is_socket())
            ipcSocket_ = entry.path();
    }
    return !waylandSocket_.empty() && !ipcSocket_.empty();
}

bool WaylandSession::readOutput() {
    const auto outputs = ask(kIpcGetOutputs, {});
    const QJsonArray list = outputs ? QJsonDocument::fromJson(*outputs).array() : QJsonArray();
    if (list.isEmpty()) {
        failure_ = "sway has no output";
        return false;
    }
    // The rect is logical, the pixels divided by the scale: 1920x1200 at 1.5 is read back as
    // 1280x800.
    outputLogical_ = rectOf(list.first().toObject().value("rect")).size();
    return true;
}

// On a socket in the compositor's own folder, which no other program can take first.
bool WaylandSession::startVncServer() {
    const std::string vncSocket = compositorFolder_ + "/wayvnc";
    vncServer_ = startAsCompositorUser({"wayvnc", "--unix-socket", vncSocket});
    // Each try makes a new RfbInput, which replaces the last. Because pollUntil asks at least
    // once, input_ is never null after the poll.
    const auto connected = [&] {
        input_ = std::make_unique<RfbInput>(vncSocket);
        return input_->connected();
    };
    // input_ is checked again, since the poll also ends when wayvnc exits.
    if (pollUntil([&] { return connected() || vncServer_->waitForExit(0ms); }, kStartPatience) &&
        input_->connected())
        return true;
    failure_ = "wayvnc did not start: " + vncServer_->errorOutput();
    return false;
}

void WaylandSession::stopMirroring() {
    input_.reset();
    vncServer_.reset();
}

std::vector<std::string> WaylandSession::clientEnvironment() const {
    // No X server: DISPLAY goes, and so does any platform chosen for the tests themselves, so
    // that Qt picks its platform as on a user's Wayland desktop.
    return {"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY=" + waylandSocket_,
            "XDG_RUNTIME_DIR=" + clientFolder_, "XDG_SESSION_TYPE=wayland"};
}

std::optional<QByteArray> WaylandSession::ask(int type, const QByteArray& payload) {
    UnixSocket ipc(ipcSocket_);
    if (!ipc.connected())
        return std::nullopt;
    // "i3-ipc", the payload's length and the message type, in the machine's byte order.
    char header[14] = {'i', '3', '-', 'i', 'p', 'c'};
    // An empty payload sends its header only, as sendAll returns at once for a size of 0.
    const auto length = static_cast<std::uint32_t>(payload.size());
    const auto kind = static_cast<std::uint32_t>(type);
    std::memcpy(header + 6, &length, 4);
    std::memcpy(header + 10, &kind, 4);
    if (!ipc.sendAll(header, sizeof header) || !ipc.sendAll(payload.data(), payload.size()) ||
        !ipc.receiveAll(header, sizeof header))
        return std::nullopt;
    std::uint32_t answerLength = 0;
    // The reply's header has the same layout. Its length at bytes 6 to 9 sizes the body, and its
    // type is not checked.
    std::memcpy(&answerLength, header + 6, 4);
    QByteArray answer(static_cast<qsizetype>(answerLength), '\0');
    if (!ipc.receiveAll(answer.data(), answer.size()))
        return std::nullopt;
    return answer;
}

std::optional<QJsonObject> WaylandSession::findNode(const std::string& appId) {
    const QString id = QString::fromStdString(appId);
    return findNode([&](const QJsonObject& node) {
        // Only a visible window matches, so windowGone is also true for a hidden window, or when
        // the tree cannot be read.
        return node.value("app_id").toString() == id && node.value("visible").toBool();
    });
}

std::optional<QJsonObject>
WaylandSession::findNode(const std::function<bool(const QJsonObject&)>& wanted) {
    const auto tree = ask(kIpcGetTree, {});
    if (!tree)
        return std::nullopt;
    return findIn(QJsonDocument::fromJson(*tree).object(), wanted);
}

bool WaylandSession::awaitFocus(const std::string& title, std::chrono::milliseconds patience) {
    const QString name = QString::fromStdString(title);
    return pollUntil(
        [&] {
            return findNode([&](const QJsonObject& node) {
                       // This matches by title, and the node must be the focused one.
                       return node.value("focused").toBool() &&
                              node.value("name").toString() == name;
                   })
                .has_value();
        },
        patience);
}

std::optional<QRect> WaylandSession::findWindow(const std::string& appId,
                                                std::chrono::milliseconds patience) {
    std::optional<QRect> found;
    (void)pollUntil(
        [&] {
            const auto node = findNode(appId);
            // The rect is in the layout's logical coordinates, as click() takes them.
            if (node)
                found = rectOf(node->value("rect"));
            return found.has_value();
        },
        patience);
    return found;
}

bool WaylandSession::windowGone(const std::string& appId) {
    return !findNode(appId);
}

// wayvnc's framebuffer is the output in pixels; the compositor maps it onto the output's logical
// extent.
QPoint WaylandSession::toFramebuffer(QPoint logical) const {
    const QSize pixels = input_->framebuffer();
    const auto scaled = [](int value, int pixelExtent, int logicalExtent) {
        // For example, a logical (500, 400) with a 1920x1200 framebuffer over a 1280x800 output
        // gives (750, 600).
        return static_cast<int>(std::lround(value * double(pixelExtent) / logicalExtent));
    };
    return {scaled(logical.x(), pixels.width(), outputLogical_.width()),
            scaled(logical.y(), pixels.height(), outputLogical_.height())};
}

bool WaylandSession::click(QPoint at) {
    return input_ && input_->click(toFramebuffer(at));
}

bool WaylandSession::movePointerAway() {
    // The output's bottom-right logical pixel.
    return input_ &&
           input_->hover(toFramebuffer({outputLogical_.width() - 1, outputLogical_.height() - 1}));
}

bool WaylandSession::press(std::initializer_list<std::uint32_t> keysyms) {
    return input_ && input_->chord(keysyms);
}

bool WaylandSession::type(const std::string& text) {
    for (const char c : text) {
        // Each byte is sent as its own keysym, pressed and released alone. For printable ASCII the
        // keysym's value equals the character's code.
        if (!press({static_cast<std::uint32_t>(static_cast<unsigned char>(c))}))
            return false;
    }
    return true;
}

bool WaylandSession::pressCloseKey() {
    // The chord the config binds to kill.
    return press({keysym::kAlt, keysym::kF4});
}

std::optional<std::string> WaylandSession::clipboardText() {
    ChildProcess paste("wl-paste", {"--no-newline"}, clientEnvironment());
    // A failure to start, a non-zero exit or 30 s without ending all give nothing.
    if (!exitedWithZero(paste.waitForExit(30s)))
        return std::nullopt;
    return paste.output();
}

QImage WaylandSession::clipboardPicture() {
    ChildProcess paste("wl-paste", {"--type", "image/png"}, clientEnvironment());
    if (!exitedWithZero(paste.waitForExit(30s)))
        return {};
    const std::string png = paste.output();
    // Converted so that every pixel reads as an opaque 0xFFRRGGBB, whatever format the PNG held. A
    // failed decode stays a null image.
    return QImage::fromData(QByteArray::fromStdString(png), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

bool WaylandSession::askToResize(const std::string& appId, QSize size) {
    // For app id "x" and 400x300 this sends: [app_id="x"] resize set width 400 px height 300 px.
    const std::string command = "[app_id=\"" + appId + "\"] resize set width " +
                                std::to_string(size.width()) + " px height " +
                                std::to_string(size.height()) + " px";
    return succeeded(ask(kIpcCommand, QByteArray::fromStdString(command)));
}

QImage WaylandSession::capture(QRect area) {
    const std::string file = clientFolder_ + "/capture.png";
    // grim's geometry is "x,y wxh"; QRect(10, 20, 300, 200) gives "10,20 300x200".
    const std::string geometry = std::to_string(area.x()) + ',' + std::to_string(area.y()) + ' ' +
                                 std::to_string(area.width()) + 'x' + std::to_string(area.height());
    ChildProcess grim("grim", {"-g", geometry, file}, clientEnvironment());
    if (!exitedWithZero(grim.waitForExit(30s)))
        return {};
    QImage image(QString::fromStdString(file));
    // The file is loaded before it is removed, so each capture can reuse the same name.
    std::remove(file.c_str());
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace dorvanel
