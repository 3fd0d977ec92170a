/*
 * Wraps the POSIX calls for IPv4 stream sockets and turns failed connects, binds, sends and
 * receives into std::system_error. Connect and Listen build an address, open a descriptor that a
 * Socket owns from the start, and only then do the steps that may throw, so an exception closes
 * it. After that the socket blocks: Send loops until everything is handed to the kernel, and
 * Receive returns whatever has arrived.
 */
#include "net/transport/Socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

namespace tarnvale {
namespace {

[[noreturn]] void Fail(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

// Repeats a system call that a signal interrupted and throws when it fails.
template <class Call>
auto Checked(const char* what, Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    if (result < 0) Fail(errno, what);
    return result;
}

void Enable(int descriptor, int level, int option) {
    const int on = 1;
    // The result is ignored, so an option that cannot be set does not stop the connection.
    setsockopt(descriptor, level, option, &on, sizeof on);
}

Socket Open(int flags) {
    return Socket(Checked("socket", [&] { return socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | flags, 0); }));
}

sockaddr_in AddressOf(const std::string& ip, int32_t port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    // The cast above wraps a port that is too large, for example 70000 to 4464, so the original
    // value is checked here before the address is used.
    if (port < 0 || port > UINT16_MAX || inet_pton(AF_INET, ip.c_str(), &address.sin_addr) != 1) {
        Fail(EINVAL, "address " + ip + ":" + std::to_string(port));
    }
    return address;
}

uint16_t PortOf(int descriptor, int (*query)(int, sockaddr*, socklen_t*)) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    query(descriptor, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

}  // namespace

Socket& Socket::operator=(Socket&& other) noexcept {
    // The old descriptor moves into the other object and is closed when that one is destroyed.
    std::swap(_descriptor, other._descriptor);
    return *this;
}

Socket::~Socket() {
    if (_descriptor >= 0) close(_descriptor);
}

std::optional<Socket> Socket::Connect(const std::string& ip, int32_t port, std::chrono::milliseconds timeout) {
    const sockaddr_in address = AddressOf(ip, port);
    // Non-blocking, so that connect returns at once with EINPROGRESS and poll can limit the wait.
    Socket result = Open(SOCK_NONBLOCK);
    const int descriptor = result._descriptor;
    if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) < 0 && errno != EINPROGRESS) {
        Fail(errno, "connect");
    }
    pollfd waiting{.fd = descriptor, .events = POLLOUT};
    if (Checked("poll", [&] { return poll(&waiting, 1, static_cast<int>(timeout.count())); }) == 0) return std::nullopt;

    // A socket also becomes writable when connecting fails, so SO_ERROR decides whether it worked.
    int error = 0;
    socklen_t size = sizeof error;
    getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size);
    if (error != 0) Fail(error, "connect");
    // Back to blocking mode, which Send and Receive depend on.
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    Enable(descriptor, IPPROTO_TCP, TCP_NODELAY);
    return result;
}

Socket Socket::Listen(uint16_t port, int backlog) {
    const sockaddr_in address = AddressOf("127.0.0.1", port);
    Socket result = Open(0);
    const int descriptor = result._descriptor;
    // Must be set before bind, which could otherwise refuse the port while old connections to it
    // linger.
    Enable(descriptor, SOL_SOCKET, SO_REUSEADDR);
    if (bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) < 0) {
        Fail(errno, "cannot listen on port " + std::to_string(port));
    }
    Checked("listen", [&] { return listen(descriptor, backlog); });
    return result;
}

Socket Socket::Accept() const {
    Socket peer(Checked("accept", [&] { return accept4(_descriptor, nullptr, nullptr, SOCK_CLOEXEC); }));
    Enable(peer._descriptor, IPPROTO_TCP, TCP_NODELAY);
    return peer;
}

void Socket::Send(std::span<const uint8_t> bytes) const {
    while (!bytes.empty()) {
        // The kernel may take only part: if 4 of 10 bytes go out, the next round sends the
        // remaining 6. With a send time-out set, an expired wait fails and throws.
        bytes =
            bytes.subspan(Checked("send", [&] { return send(_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL); }));
    }
}

size_t Socket::Receive(std::span<uint8_t> into) const {
    return Checked("receive", [&] { return recv(_descriptor, into.data(), into.size(), 0); });
}

void Socket::Shutdown() const {
    // The descriptor stays open until the destructor, so its number cannot be reused while another
    // thread is still in a call on it.
    shutdown(_descriptor, SHUT_RDWR);
}

void Socket::SetSendTimeout(std::chrono::seconds timeout) const {
    const timeval limit{.tv_sec = timeout.count()};
    setsockopt(_descriptor, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

uint16_t Socket::LocalPort() const {
    return PortOf(_descriptor, getsockname);
}

uint16_t Socket::PeerPort() const {
    return PortOf(_descriptor, getpeername);
}

}  // namespace tarnvale
