#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>

namespace tarnvale {

// An IPv4 stream socket that closes with its owner. Failures throw std::system_error.
class Socket {
public:
    Socket() = default;
    explicit Socket(int descriptor) : _descriptor(descriptor) {}
    Socket(Socket&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    Socket& operator=(Socket&& other) noexcept;
    ~Socket();

    // Nothing on a time-out. The address is dotted text; names are not resolved.
    static std::optional<Socket> Connect(const std::string& ip, int32_t port, std::chrono::milliseconds timeout);
    // Listens on 127.0.0.1; port 0 takes a free one.
    static Socket Listen(uint16_t port, int backlog = 64);
    Socket Accept() const;

    // Both block. Receive answers 0 at the end of the stream, and a dead peer raises no signal.
    void Send(std::span<const uint8_t> bytes) const;
    size_t Receive(std::span<uint8_t> into) const;
    // Wakes every call that is blocked on this socket. Safe from any thread.
    void Shutdown() const;

    void SetSendTimeout(std::chrono::seconds timeout) const;
    uint16_t LocalPort() const;
    uint16_t PeerPort() const;
    int Descriptor() const { return _descriptor; }

private:
    int _descriptor = -1;
};

}  // namespace tarnvale
