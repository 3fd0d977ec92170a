/*
 * Plays the part of a game client against a sandbox, with service calls over HTTP and the game
 * itself in encrypted frames over a socket. Signing in joins the two: the account and password
 * from the HTTP reply are sent over the socket, and the role's record is then gathered from four
 * replies. Incoming bytes are decrypted, cut into frames and queued in an inbox. Lookups first
 * wait until the sandbox has answered all frames sent, so a reply missing from the inbox then is
 * reported at once and not after a timeout.
 */
#include "Client.h"

#include <poll.h>

#include <thread>

#include "engine/host/Encoding.h"
#include "engine/host/Http.h"
#include "net/transport/SocketManager.h"

namespace tarnvale::sandbox {
namespace {

using namespace std::chrono_literals;

// The condition also does the work, such as pumping or receiving, so it is called again and again
// on this thread. The deadline is ten seconds of real time, whatever the sandbox's clock shows.
void WaitUntil(const char* what, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error(Format("timed out waiting for {0}", what));
        std::this_thread::sleep_for(200us);
    }
}

}  // namespace

Options TestOptions(bool veteran) {
    return {.now = kTestTime, .manualClock = true, .veteran = veteran};
}

Json CallService(const Sandbox& sandbox, const Json& request) {
    std::string body;
    Http::Post({sandbox.ServiceUrl() + "/trov.php", Encoding::ToBase64(request.Dump())},
               [&](const HttpRequest&, const HttpResponse& response) { body = response.body; });
    WaitUntil("the web service", [] {
        Http::Pump();
        return Http::PendingCount() == 0;
    });
    // A reply that is not Base64 is parsed as it stands, and one that is not JSON gives an empty
    // Json instead of an exception.
    return Json::Parse(Encoding::FromBase64(body).value_or(body)).value_or(Json());
}

Json SignInOverHttp(const Sandbox& sandbox, const std::string& action, const std::string& id, const std::string& key) {
    // The token is the devid sent below, XORed with the signing key. As the devid is the single
    // letter d, one byte of the key is enough; another devid needs another token.
    const std::string token(1, static_cast<char>('d' ^ CurrentSettings().signingKey[0]));
    return CallService(sandbox, Json()
                                    .Set("rc", "trovlogin")
                                    .Set("devid", "d")
                                    .Set("action", action)
                                    .Set("openid", id)
                                    .Set("openkey", key)
                                    .Set("signtoken", token));
}

Client::Client(Sandbox& sandbox)
    : _sandbox(sandbox), _socket(Socket::Connect("127.0.0.1", sandbox.Port(), 5s).value()) {
    Await(_MSGSCK_CONNECT_RESPONSE);
}

Client::Client(Sandbox& sandbox, const std::string& device) : Client(sandbox) {
    const Json guest = SignInOverHttp(sandbox, "guestlogin", device);
    MSG_INFO_CONNECT login;
    login.szAccount = guest["account"].Text();
    login.szPassword = guest["password"].Text();
    Send(std::move(login));
    MSG_INFO_ROLELIST roles;
    roles.Debuff(Await(_MSG_ROLELIST));

    MSG_INFO_ROLE choice;
    choice.stRoleRegInfo.szName = device;
    // A device that has played before enters with its first role again; otherwise the choice keeps
    // its default action and carries just the name.
    if (!roles._arrInfo.empty()) {
        choice.uAction = MSG_INFO_ROLE::kSelect;
        choice.stRoleRegInfo.idRole = roles._arrInfo[0]->idRole;
    }
    Send(std::move(choice));
    // This assignment replaces the whole record, so it has to come before the three lists that
    // later replies add.
    record = *Await(actionRoleEnterMapI).stPlayerData;
    record.listMolin = Await(actionRoleEnterMapII).stPlayerData->listMolin;
    record.listBackpack = Await(actionRoleEnterMapIII).stPlayerData->listBackpack;
    record.listAdventureBackpack = Await(actionRoleEnterMapIV).stPlayerData->listAdventureBackpack;
}

void Client::SendFrame(Bytes frame) {
    _cipher.EncryptBuff(frame);
    _socket.Send(frame);
    ++_framesSent;
}

// Takes in what has arrived; true once nothing more will.
bool Client::Receive() {
    Bytes chunk(65536);
    // A timeout of 0 keeps the poll from blocking. A closed connection also polls as readable but
    // yields no bytes, which is how the end is noticed.
    for (pollfd waiting{_socket.Descriptor(), POLLIN}; !_closed && poll(&waiting, 1, 0) > 0;) {
        const std::span received(chunk.data(), _socket.Receive(chunk));
        _closed = received.empty();
        _cipher.DecryptBuff(received);
        _stream.AddBuffer(received);
        for (sSocketData frame; _stream.GetData(frame); ++_framesReceived) _inbox.push_back(frame);
    }
    return _sandbox.HasAnswered({!_closed, _socket.LocalPort(), _framesSent, _framesReceived});
}

// The iterator is good only until the next Receive, which may append to the inbox and so
// invalidate it.
std::deque<sSocketData>::iterator Client::FindReply(eActionFlag code) {
    WaitUntil("the sandbox", [this] { return Receive(); });
    return std::ranges::find_if(_inbox, [code](const sSocketData& frame) {
        return frame._protocallType == _MSG_ACTION && ByteStreamBuff(frame._data).Read_uShort() == code;
    });
}

Bytes Client::Await(eProtocalCommand command) {
    WaitUntil("the sandbox", [this] { return Receive(); });
    const auto found = std::ranges::find(_inbox, command, &sSocketData::_protocallType);
    if (found == _inbox.end()) throw std::runtime_error(Format("no command {0} came", command));
    const Bytes body = found->_data;
    _inbox.erase(found);
    return body;
}

MSG_INFO_ACTION Client::Await(eActionFlag code) {
    const auto found = FindReply(code);
    if (found == _inbox.end()) throw std::runtime_error(Format("no reply {0} came", code));
    MSG_INFO_ACTION reply;
    reply.Debuff(found->_data);
    _inbox.erase(found);
    return reply;
}

// Returns the oldest waiting reply of that code, so earlier ones have to be taken before asking
// again.
MSG_INFO_ACTION Client::Ask(eActionFlag code, const Words& words) {
    Send(code, words);
    return Await(code);
}

bool Client::Got(eActionFlag code) {
    const auto found = FindReply(code);
    return found != _inbox.end();
}

bool Client::WasDropped() {
    WaitUntil("the sandbox", [this] { return Receive(); });
    return _closed;
}

// Waits first, so that everything sent has taken effect. The role is saved and loaded into a copy,
// which leaves the live one untouched. It needs the record's idRole, which only the constructor
// that signs in fills.
_stPlayerData Client::Books() {
    WaitUntil("the sandbox", [this] { return Receive(); });
    _stPlayerData books;
    _sandbox.Edit([&](World& world) {
        Role copy(world, record.idRole, "");
        copy.Load(world.FindRole(record.idRole)->Save());
        books = copy.data;
    });
    return books;
}

}  // namespace tarnvale::sandbox
