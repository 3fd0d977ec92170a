/*
 * Times a non-blocking TCP connect and stores the result in a shared counter, using a detached
 * thread only when the answer is not immediate.
 */
#include "platform/host/Ping.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace tarnvale {
namespace {

using Clock = std::chrono::steady_clock;

constexpr uint16_t kEchoPort = 7;
constexpr int kPatienceMilliseconds = 1000;

bool HasSettled(int socket, int waitMilliseconds) {
    // Poll also wakes on a failed connect, so the outcome must then be read from SO_ERROR.
    pollfd watched{socket, POLLOUT, 0};
    return poll(&watched, 1, waitMilliseconds) > 0;
}

int ErrorOf(int socket) {
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
}

}  // namespace

Ping::Ping(const std::string& address) {
    sockaddr_in host{};
    host.sin_family = AF_INET;
    host.sin_port = htons(kEchoPort);
    if (inet_pton(AF_INET, address.c_str(), &host.sin_addr) != 1) return;
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (probe < 0) return;

    // The counter is captured as a shared pointer, so the thread may finish after the Ping is
    // destroyed. Every path that opened a socket ends here, which closes it.
    const auto finish = [probe, start = Clock::now(), result = _milliseconds](int error) {
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
        if (error == 0 || error == ECONNREFUSED) *result = static_cast<int32_t>(elapsed.count());
        close(probe);
    };
    const int error = connect(probe, reinterpret_cast<const sockaddr*>(&host), sizeof host) == 0 ? 0 : errno;
    if (error != EINPROGRESS) {
        finish(error);
    } else if (HasSettled(probe, 0)) {
        finish(ErrorOf(probe));
    } else {
        // Silence for a second becomes ETIMEDOUT, which leaves the counter at -1.
        std::thread([=] { finish(HasSettled(probe, kPatienceMilliseconds) ? ErrorOf(probe) : ETIMEDOUT); }).detach();
    }
}

}  // namespace tarnvale
