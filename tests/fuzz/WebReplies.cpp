// Any bytes as the web service's answer. The first byte picks the request, and whether the rest is sent as Base64.
#include <netinet/in.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <thread>

#include "SignedIn.h"
#include "engine/host/Encoding.h"
#include "engine/host/Http.h"
#include "engine/scene/Scene.h"
#include "net/session/Network.h"
#include "net/transport/Socket.h"
#include "net/transport/SocketManager.h"
#include "platform/account/guiKXAccount.h"
#include "ui/framework/guiManager.h"

namespace tarnvale {
namespace {

/// Answers every request on a loopback port with the same body.
class Parrot {
public:
    Parrot() {
        std::thread([this] {
            while (true) Answer(_listener.Accept());
        }).detach();
    }

    std::string Url() const { return Format("http://127.0.0.1:{0}", _listener.LocalPort()); }
    void Say(const std::string& body) {
        const std::lock_guard lock(_mutex);
        _reply = Format("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: {0}\r\n\r\n", body.size()) + body;
    }

private:
    void Answer(const Socket& client) try {
        std::array<uint8_t, 16384> request;
        client.Receive(request);
        const std::lock_guard lock(_mutex);
        client.Send({reinterpret_cast<const uint8_t*>(_reply.data()), _reply.size()});
    } catch (const std::exception&) {
        // The client gave the request up.
    }

    Socket _listener = Socket::Listen(0);
    std::mutex _mutex;
    std::string _reply;
};

constexpr void (*kRequests[])() = {
    [] { Gui()->GetAccountWnd()->RequestRegionUrl(); },
    [] { Gui()->GetAccountWnd()->Request_LoginAccount("guestlogin", "", ""); },
    [] { Gui()->GetAccountWnd()->RequestWXLogin("code"); },
    [] { Gui()->GetAccountWnd()->RequestProtected18("account", "password", "name", "1", "2"); },
    [] { Gui()->GetAccountWnd()->RequestAccountForgetGet("a@example.org"); },
    [] { Net()->RequestPay("product", "token", "order", "store"); },
};

void Exchange(uint8_t choice, const std::string& body) {
    const Pilot& pilot = SignedInClient();
    static Parrot& parrot = *new Parrot;
    SocketManager::Instance()->divertSends = [](auto&&...) {};
    parrot.Say(choice & 1 ? Encoding::ToBase64(body) : body);
    // As a proxy it also gets the requests to whatever service a reply names.
    for (const char* variable : {"http_proxy", "https_proxy"}) setenv(variable, parrot.Url().c_str(), 1);
    setenv("no_proxy", "", 1);
    kRequests[choice / 2 % std::size(kRequests)]();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    while (Http::PendingCount() > 0 && std::chrono::steady_clock::now() < deadline) Http::Pump();
    Http::Reset();
    Scene::Current().Advance();
    RequireNoException(pilot);
}

}  // namespace
}  // namespace tarnvale

// A reply may also list game servers; nothing leaves this machine.
extern "C" int connect(int descriptor, const sockaddr* address, socklen_t length) {
    const auto* internet = reinterpret_cast<const sockaddr_in*>(address);
    if (address->sa_family == AF_INET && internet->sin_addr.s_addr == htonl(INADDR_LOOPBACK)) {
        return static_cast<int>(syscall(SYS_connect, descriptor, address, length));
    }
    errno = ENETUNREACH;
    return -1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 0) tarnvale::Exchange(data[0], std::string(data + 1, data + size));
    return 0;
}
