/*
 * Opens a listening loopback socket on construction and holds it until destruction, without ever
 * calling accept.
 */
#include "helpers/SilentTcpListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lp {

SilentTcpListener::SilentTcpListener() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    if (fd_ < 0) return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // Port 0 in `address` lets the kernel pick a free one, which getsockname reads back. On
    // failure `port_` stays 0.
    if (bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(fd_, 8) != 0 ||
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return;
    port_ = ntohs(address.sin_port);
}

SilentTcpListener::~SilentTcpListener() {
    if (fd_ >= 0) close(fd_);
}

}  // namespace lp
