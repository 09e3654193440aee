#pragma once
// A loopback port that takes connections and never says a word: the kernel completes the
// handshake, nobody reads. A client waits on it until its own timeout, as on a stalled server.
namespace lp {

class SilentTcpListener {
public:
    SilentTcpListener();
    ~SilentTcpListener();
    SilentTcpListener(const SilentTcpListener&) = delete;
    SilentTcpListener& operator=(const SilentTcpListener&) = delete;

    /// The port, or 0 when the socket could not be opened.
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace lp
