#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "sandbox/Options.h"

namespace tarnvale {
struct Traffic;
}

namespace tarnvale::sandbox {

class GameServer;
class WebServer;
class World;

// The game server and the web service on 127.0.0.1, running on threads of their own. It shares no state with a client
// in the same process. Call it from one thread.
class Sandbox {
public:
    // Loads the tables, opens the store and starts. Throws when any of that fails.
    explicit Sandbox(Options options);
    ~Sandbox();

    // Stop is like killing the process: only the store and the clock survive. Start comes back on the same ports.
    void Stop();
    void Start();
    bool IsRunning() const { return _world != nullptr; }

    uint16_t Port() const { return _options.port; }
    // The value for the client's --service.
    std::string ServiceUrl() const;

    uint32_t Now() const;
    // Runs whatever falls due, such as the change of day. After a jump the clients are told the new time.
    void AdvanceClock(double seconds);
    void DropConnections();

    // True when everything the client has sent is answered and every answer has reached its queue. Pass
    // SocketManager::GetTraffic().
    bool HasAnswered(const Traffic& client) const;

    // Runs `change` as one transaction, for tests and scripts that arrange or inspect the books.
    void Edit(const std::function<void(World&)>& change);
    // Runs `work` while no request is answered, so that it cannot race with the replies to what it sends.
    void HoldWhile(const std::function<void()>& work);

private:
    struct Shared;

    Options _options;
    std::unique_ptr<Shared> _shared;
    std::unique_ptr<World> _world;
    std::unique_ptr<GameServer> _game;
    std::unique_ptr<WebServer> _web;
};

}  // namespace tarnvale::sandbox
