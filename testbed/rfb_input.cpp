/*
 * Speaks to a VNC server over a Unix socket to drive the compositor's pointer and keyboard. The
 * constructor runs the RFB 3.8 handshake without authentication and keeps the framebuffer size
 * from ServerInit. After that, click, hover and chord only write PointerEvent and KeyEvent
 * messages, each after a 15 ms pause, and nothing is read back. Every call returns false from the
 * first failed send onwards.
 */
#include "rfb_input.h"

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <cstring>
#include <iterator>
#include <thread>
#include <vector>

namespace dorvanel {

namespace {

using namespace std::chrono_literals;
constexpr std::uint8_t kNoAuthentication = 1;

} // namespace

RfbInput::RfbInput(const std::string& socketPath) : socket_(socketPath) {
    connected_ = socket_.connected() && handshake();
}

bool RfbInput::click(QPoint at) {
    // From (x+1, y+1) to the point with no button, then button mask 1 (the left button) down and
    // released there.
    return move(at + QPoint(1, 1), 0) && move(at, 0) && move(at, 1) && move(at, 0);
}

bool RfbInput::hover(QPoint at) {
    return move(at, 0);
}

bool RfbInput::chord(std::initializer_list<std::uint32_t> keysyms) {
    // Short-circuit: after a failed send no further key is sent, releases included. {Alt, F4}
    // gives Alt down, F4 down, F4 up, Alt up.
    bool sent = true;
    for (const std::uint32_t keysym : keysyms)
        sent = sent && key(keysym, true);
    for (auto keysym = std::rbegin(keysyms); keysym != std::rend(keysyms); ++keysym)
        sent = sent && key(*keysym, false);
    return sent;
}

bool RfbInput::handshake() {
    char version[12];
    std::uint8_t count = 0;
    // The server's 12-byte ProtocolVersion is read and discarded, and 3.8 is answered whatever it
    // offered. A count of 0 means the server refuses the connection.
    if (!socket_.receiveAll(version, sizeof version) || !socket_.sendAll("RFB 003.008\n", 12) ||
        !socket_.receiveAll(&count, 1) || count == 0)
        return false;
    std::vector<std::uint8_t> types(count);
    if (!socket_.receiveAll(types.data(), types.size()) ||
        std::find(types.begin(), types.end(), kNoAuthentication) == types.end())
        return false;
    std::uint32_t result = 1;
    const std::uint8_t shared = 1;
    // Security type None is chosen, a SecurityResult of 0 means success (0 reads the same in
    // either byte order), and the ClientInit flag 1 shares the desktop with other clients.
    if (!socket_.sendAll(&kNoAuthentication, 1) || !socket_.receiveAll(&result, 4) || result != 0 ||
        !socket_.sendAll(&shared, 1))
        return false;
    std::uint8_t init[24];
    if (!socket_.receiveAll(init, sizeof init))
        return false;
    // ServerInit begins with big-endian width and height; bytes 0x07 0x80 give 1920. The 16 bytes
    // of pixel format after them are not used.
    framebuffer_ = QSize(init[0] << 8 | init[1], init[2] << 8 | init[3]);
    std::uint32_t nameLength = 0;
    std::memcpy(&nameLength, init + 20, 4);
    // The name is read only to consume the rest of the greeting; its length is big-endian at bytes
    // 20 to 23.
    std::string name(ntohl(nameLength), '\0');
    return socket_.receiveAll(name.data(), name.size());
}

bool RfbInput::move(QPoint at, std::uint8_t buttons) {
    // Apart enough for the compositor to see a move, a press and a release, not a drag.
    if (sent_++ > 0)
        std::this_thread::sleep_for(15ms);
    // PointerEvent, message type 5: the button mask, then x and y as big-endian 16-bit values.
    // Coordinates must fit in 0..65535.
    const std::uint8_t message[6] = {5,
                                     buttons,
                                     static_cast<std::uint8_t>(at.x() >> 8),
                                     static_cast<std::uint8_t>(at.x()),
                                     static_cast<std::uint8_t>(at.y() >> 8),
                                     static_cast<std::uint8_t>(at.y())};
    return socket_.sendAll(message, sizeof message);
}

bool RfbInput::key(std::uint32_t keysym, bool down) {
    std::this_thread::sleep_for(15ms);
    // KeyEvent, message type 4: the down flag, two bytes of padding, then the keysym big-endian.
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

} // namespace dorvanel
