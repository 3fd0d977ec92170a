/*
 * Accepts clients on one thread and drives the world's clock on another. One lock guards the list
 * of connections and the stop flag. Where both are needed, it is taken before the world's lock,
 * and code added here must keep that order.
 */
#include "sandbox/server/GameServer.h"

#include "engine/base/Log.h"

namespace tarnvale::sandbox {

using namespace std::chrono_literals;

GameServer::GameServer(World& world, uint16_t port) : _world(world), _listener(Socket::Listen(port)) {}

GameServer::~GameServer() {
    {
        const std::lock_guard lock(_lock);
        // Set under the lock, so that a loop about to wait cannot miss the notification.
        _stopping = true;
    }
    _stopped.notify_all();
    // Ends a blocked Accept with an error, after which AcceptLoop sees the flag and returns.
    _listener.Shutdown();
    _acceptor.join();
    _ticker.join();
}

void GameServer::DropConnections() {
    const std::lock_guard lock(_lock);
    // Each destructor joins its thread, so this returns only when all of them have left the world.
    _connections.clear();
}

bool GameServer::HasAnswered(const Traffic& client) {
    const std::lock_guard lock(_lock);
    const auto worldLock = _world.Lock();
    return std::ranges::any_of(_connections, [&](const Connection& each) { return each.HasAnswered(client); });
}

void GameServer::AcceptLoop() {
    while (true) {
        try {
            Socket socket = _listener.Accept();
            const std::lock_guard lock(_lock);
            _connections.remove_if([](const Connection& each) { return each.IsFinished(); });
            _connections.emplace_back(_world, std::move(socket));
        } catch (const std::system_error& error) {
            std::unique_lock lock(_lock);
            // After a failed accept this pauses for a second instead of spinning, and releases the
            // lock meanwhile.
            if (_stopped.wait_for(lock, 1s, [this] { return _stopping; })) return;
            Log::Warning("sandbox: {0}", error.what());
        }
    }
}

void GameServer::TickLoop() {
    // With a manual clock nothing ticks by itself.
    if (_world.options.manualClock) return;
    std::unique_lock lock(_lock);
    while (!_stopped.wait_for(lock, 1s, [this] { return _stopping; })) _world.Tick();
}

}  // namespace tarnvale::sandbox
