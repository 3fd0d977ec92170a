#pragma once

#include <atomic>
#include <thread>

#include "net/transport/DataBuffer.h"
#include "net/transport/Socket.h"
#include "net/wire/Encrypt.h"
#include "sandbox/kit/World.h"

namespace tarnvale {
struct Traffic;
}

namespace tarnvale::sandbox {

// One client and the thread that serves it. Each frame is one transaction of the world.
class Connection final : public Session {
public:
    Connection(World& world, Socket socket);
    ~Connection() override;

    void Deliver(const Bytes& frame) override;
    void Close() override;

    bool IsFinished() const { return _finished; }
    // Call it holding the world's lock.
    bool HasAnswered(const Traffic& client) const;

private:
    void Serve();
    void ReceiveFrames();
    void Handle(const sSocketData& frame);
    void Dispatch(const sSocketData& frame);
    void LogIn(const MSG_INFO_CONNECT& login);
    void ChooseRole(const MSG_INFO_ROLE& choice);
    void Play(Role& role, const sSocketData& frame);
    void Leave();
    void Kick(Session& session, eActionFlag reason);
    Role* PlayingRole();

    World& _world;
    const Socket _socket;
    const uint16_t _peerPort;
    Encrypt _cipher;
    std::string _account;  // empty until logged in
    uint32_t _idRole = 0;
    uint64_t _framesSent = 0;
    std::atomic<uint64_t> _framesHandled = 0;
    std::atomic<bool> _closed = false;
    std::atomic<bool> _finished = false;
    std::thread _thread{&Connection::Serve, this};
};

}  // namespace tarnvale::sandbox
