#include "sandbox/server/WebServer.h"

#include <httplib.h>

#include "engine/base/Log.h"
#include "sandbox/kit/Refusal.h"
#include "sandbox/kit/Rules.h"
#include "sandbox/kit/World.h"

namespace tarnvale::sandbox {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr size_t kLargestBody = 1 << 20;
constexpr size_t kWorkers = 2;

enum Status { kBadRequest = 400, kNotFound = 404, kServerError = 500 };

void Answer(World& world, const std::string& path, const std::string& body, httplib::Response& response) {
    const auto* route = world.rules.routes.Find(path);
    if (!route) {
        response.status = kNotFound;
        return Log::Error("sandbox: unknown path {0}", path);
    }
    try {
        std::string reply;
        world.Transact([&] { reply = (*route)(world, body); });
        response.set_content(reply, "text/plain");
    } catch (const Refusal& refusal) {
        Log::Warning("sandbox: refused {0}: {1}", path, refusal.what());
        response.status = kBadRequest;
    } catch (const std::exception&) {
        Log::CurrentException();
        response.status = kServerError;
    }
}

}  // namespace

WebServer::WebServer(World& world, uint16_t port) : _server(std::make_unique<httplib::Server>()) {
    // The library's default would let a second sandbox share the port.
    _server->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    _server->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    _server->set_keep_alive_max_count(1);  // an idle connection would hold up stopping
    _server->set_tcp_nodelay(true);
    _server->set_payload_max_length(kLargestBody);
    // Read as it comes, so that a body labelled as a form is neither parsed nor limited as one.
    _server->Post(".*", [&world](const httplib::Request& request, httplib::Response& response,
                                 const httplib::ContentReader& read) {
        std::string body;
        const bool whole = !request.is_multipart_form_data() && read([&](const char* bytes, size_t count) {
            return body.append(bytes, count).size() <= kLargestBody;
        });
        if (whole) return Answer(world, request.path, body, response);
        response.status = kBadRequest;
    });

    const int bound = port == 0 ? _server->bind_to_any_port(kHost) : (_server->bind_to_port(kHost, port) ? port : -1);
    if (bound < 0) throw std::runtime_error(Format("cannot listen on port {0}", port));
    _port = static_cast<uint16_t>(bound);
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // A stop that comes before the loop runs would be missed.
    while (!_server->is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
    _server->stop();
    _thread.join();
}

}  // namespace tarnvale::sandbox
