#pragma once

// The least of the RFB protocol (RFC 6143) that works a pointer and a keyboard: the handshake
// without authentication, then PointerEvent and KeyEvent messages. Nothing is asked of the
// server, so it sends nothing after its greeting. The server handles the messages in the order
// they were sent, and passes them on to the compositor in that order.
#include "unix_socket.h"

#include <QPoint>
#include <QSize>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace dorvanel {

class RfbInput {
public:
    explicit RfbInput(const std::string& socketPath);

    [[nodiscard]] bool connected() const noexcept { return connected_; }
    [[nodiscard]] QSize framebuffer() const noexcept { return framebuffer_; }

    // Returns once the release is sent. The pointer comes from a pixel beside the point: a
    // window newly mapped under a pointer that does not move is not entered, and a press there
    // reaches no one.
    bool click(QPoint at);
    bool hover(QPoint at);
    // The keys pressed in order, then released in the opposite order: a chord.
    bool chord(std::initializer_list<std::uint32_t> keysyms);

private:
    bool handshake();
    bool move(QPoint at, std::uint8_t buttons);
    bool key(std::uint32_t keysym, bool down);

    UnixSocket socket_;
    bool connected_ = false;
    QSize framebuffer_;
    int sent_ = 0;
};

} // namespace dorvanel
