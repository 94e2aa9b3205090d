/*
 * Wraps one AF_UNIX stream socket that the constructor connects to a path and the destructor
 * closes. sendAll and receiveAll loop until the whole buffer has gone or come.
 */
#include "unix_socket.h"

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace dorvanel {

UnixSocket::UnixSocket(const std::string& path) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must also hold the terminating NUL, so a path that long leaves the socket
    // unconnected.
    if (fd_ < 0 || path.size() >= sizeof address.sun_path)
        return;
    std::strcpy(address.sun_path, path.c_str());
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

UnixSocket::~UnixSocket() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool UnixSocket::sendAll(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        // MSG_NOSIGNAL turns a vanished peer into an EPIPE error here, rather than a SIGPIPE that
        // would end the process.
        const ssize_t sent = ::send(fd_, bytes, size, MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

bool UnixSocket::receiveAll(void* data, std::size_t size) {
    auto* bytes = static_cast<char*>(data);
    while (size > 0) {
        // A return of 0 means the peer closed, and counts as a failure just like an error.
        const ssize_t got = ::recv(fd_, bytes, size, 0);
        if (got <= 0)
            return false;
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

} // namespace dorvanel
