/*
 * Runs "openssl s_server" as a child process on the loopback address, answering HTTPS requests
 * with prepared files. Start makes a self-signed certificate and then launches the child on one
 * free port after another until it accepts connections. Serve writes responses below www, the
 * child's working directory, while Url and CaFile give a client the address and the certificate to
 * check against. pid_ is positive while there is a child to end and reap.
 */
#include "helpers/LocalHttpsServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

namespace lp {

namespace {
// Starts a program from `workDir` with its output thrown away; its process id, or -1.
pid_t Spawn(const std::vector<std::string>& args, const std::string& workDir) {
    // execvp wants writable strings and a closing null pointer. Both are built before the fork, so
    // the child need not allocate, and argv points into copy, which must not change afterwards.
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid != 0) return pid;
    // The child leaves with _exit, so it neither runs the parent's exit handlers nor flushes its
    // copied output buffers. After chdir, relative paths in args count from workDir.
    if (!workDir.empty() && chdir(workDir.c_str()) != 0) _exit(126);
    int devNull = open("/dev/null", O_RDWR);
    dup2(devNull, STDIN_FILENO);
    dup2(devNull, STDOUT_FILENO);
    dup2(devNull, STDERR_FILENO);
    execvp(argv[0], argv.data());
    _exit(127);
}

// Runs a program to its end; its exit status, or -1.
int RunQuietly(const std::vector<std::string>& args, const std::string& workDir = "") {
    pid_t pid = Spawn(args, workDir);
    if (pid < 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return -1;
    // A program that cannot be executed gives 127 from the child; -1 means that fork or waitpid
    // failed or a signal ended it.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A bare TCP connect without a TLS handshake: it shows that something listens, not that the
// certificate works.
bool CanConnect(int port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_in address = Loopback(port);
    bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return ok;
}
}  // namespace

LocalHttpsServer::~LocalHttpsServer() {
    Stop();
}

bool LocalHttpsServer::OpensslAvailable() {
    return RunQuietly({"openssl", "version"}) == 0;
}

// Binding to port 0 lets the system pick a free port, which getsockname reads back. The port is
// not reserved once the socket is closed.
int LocalHttpsServer::ClosedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    close(fd);
    return ntohs(address.sin_port);
}

std::string LocalHttpsServer::CaFile() const {
    return (dir_ / "cert.pem").string();
}

std::string LocalHttpsServer::Url(const std::string& name) const {
    return "https://127.0.0.1:" + std::to_string(port_) + "/" + name;
}

// The response must hold the status line and headers too, since s_server sends files as they are
// with -HTTP. Folders in the name are made first: "a/b" needs www/a.
void LocalHttpsServer::Serve(const std::string& name, const std::string& rawResponse) const {
    std::filesystem::create_directories((dir_ / ("www/" + name)).parent_path());
    dir_.WriteFile("www/" + name, rawResponse);
}

// The key has no passphrase (-nodes), so the server starts unattended. The address stands in
// subjectAltName because clients match an IP address there.
bool LocalHttpsServer::MakeCertificate(std::string& error) const {
    int status = RunQuietly({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj",
                             "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-days",
                             "2", "-keyout", (dir_ / "key.pem").string(), "-out", CaFile()});
    if (status == 0) return true;
    error = "openssl req failed with status " + std::to_string(status);
    return false;
}

bool LocalHttpsServer::Start(std::string& error) {
    std::filesystem::create_directories(dir_ / "www");
    if (!MakeCertificate(error)) return false;
    // The free port may be taken between the probe and the server's bind: try a few.
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (Launch(ClosedPort())) return true;
        // Ends a child that runs but did not listen in time; does nothing if it was already
        // reaped.
        Stop();
    }
    error = "openssl s_server did not start listening";
    return false;
}

bool LocalHttpsServer::Launch(int port) {
    port_ = port;
    pid_ = Spawn(
        {"openssl", "s_server", "-HTTP", "-quiet", "-accept", "127.0.0.1:" + std::to_string(port),
         "-cert", CaFile(), "-key", (dir_ / "key.pem").string()},
        (dir_ / "www").string());
    // The pid check comes first: waitpid with -1 would wait for any child of this process.
    return pid_ > 0 && WaitUntilListening(port);
}

bool LocalHttpsServer::WaitUntilListening(int port) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        // Looked at before connecting, because another program holding the port would accept as
        // well. The child is reaped here, so clearing pid_ keeps Stop from signalling a number
        // that may be reused.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {  // it gave up (port taken)
            pid_ = -1;
            return false;
        }
        if (CanConnect(port)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

void LocalHttpsServer::Stop() {
    // Makes repeated calls harmless and keeps -1 away from kill, where it would address every
    // process it may signal.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
}

}  // namespace lp
