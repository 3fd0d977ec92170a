#pragma once

#include <condition_variable>
#include <list>
#include <thread>

#include "sandbox/server/Connection.h"

namespace tarnvale::sandbox {

// Accepts game connections, and on a running clock ticks the world.
class GameServer {
public:
    GameServer(World& world, uint16_t port);
    ~GameServer();

    uint16_t Port() const { return _listener.LocalPort(); }
    void DropConnections();
    bool HasAnswered(const Traffic& client);

private:
    void AcceptLoop();
    void TickLoop();

    World& _world;
    const Socket _listener;
    std::mutex _lock;  // taken before the world's
    std::condition_variable _stopped;
    bool _stopping = false;
    std::list<Connection> _connections;
    std::thread _acceptor{&GameServer::AcceptLoop, this};
    std::thread _ticker{&GameServer::TickLoop, this};
};

}  // namespace tarnvale::sandbox
