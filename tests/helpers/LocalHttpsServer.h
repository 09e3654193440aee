#pragma once
// An HTTPS server on 127.0.0.1 for web tests: `openssl s_server -HTTP` with a self-signed
// certificate made on the spot, answering GET /name with the file `name`, which holds the
// complete response (status line, headers, blank line, body) so any status can be served.
#include <sys/types.h>

#include <string>

#include "helpers/ScratchDirectory.h"

namespace lp {

class LocalHttpsServer {
public:
    LocalHttpsServer() = default;
    ~LocalHttpsServer();
    LocalHttpsServer(const LocalHttpsServer&) = delete;
    LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

    static bool OpensslAvailable();
    /// Makes the certificate and starts listening; false (with `error`) when it cannot.
    bool Start(std::string& error);
    void Stop();

    /// Serves `rawResponse` for GET /`name` (`name` may hold folders: "a/b/c").
    void Serve(const std::string& name, const std::string& rawResponse) const;
    std::string Url(const std::string& name) const;
    /// The certificate that signs the server (self-signed): the CA file a client must trust.
    std::string CaFile() const;

    /// A loopback port that nothing listens on (bound, then closed).
    static int ClosedPort();

private:
    bool MakeCertificate(std::string& error) const;
    bool Launch(int port);
    bool WaitUntilListening(int port);

    ScratchDirectory dir_;
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace lp
