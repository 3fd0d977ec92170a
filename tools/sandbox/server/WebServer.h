#pragma once

#include <cstdint>
#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace tarnvale::sandbox {

class World;

// Answers HTTP POSTs from the world's routes, each as one transaction.
class WebServer {
public:
    WebServer(World& world, uint16_t port);
    ~WebServer();

    uint16_t Port() const { return _port; }

private:
    std::unique_ptr<httplib::Server> _server;
    uint16_t _port = 0;
    std::thread _thread;
};

}  // namespace tarnvale::sandbox
