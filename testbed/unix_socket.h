#pragma once

// A stream socket to a Unix socket path, closed when it goes: how the tests speak to sway's IPC
// and to wayvnc.
#include <cstddef>
#include <string>

namespace dorvanel {

class UnixSocket {
public:
    // Connected to the path, or not connected() if nothing listens there.
    explicit UnixSocket(const std::string& path);
    UnixSocket(const UnixSocket&) = delete;
    UnixSocket& operator=(const UnixSocket&) = delete;
    ~UnixSocket();

    [[nodiscard]] bool connected() const noexcept { return connected_; }

    // Whether every byte went, or came; false once the other side has gone.
    bool sendAll(const void* data, std::size_t size);
    bool receiveAll(void* data, std::size_t size);

private:
    int fd_;
    bool connected_ = false;
};

} // namespace dorvanel
