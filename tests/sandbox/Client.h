#pragma once

#include <deque>

#include "engine/base/Json.h"
#include "net/transport/DataBuffer.h"
#include "net/transport/Socket.h"
#include "net/wire/Encrypt.h"
#include "sandbox/Sandbox.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {

// A Wednesday, at noon in UTC+8.
inline constexpr uint32_t kTestTime = 1'749'614'400;

// A temporary store and a clock that stands at kTestTime.
Options TestOptions(bool veteran = false);

// Posts to /trov.php and decodes the reply.
Json CallService(const Sandbox& sandbox, const Json& request);
// A signed "trovlogin".
Json SignInOverHttp(const Sandbox& sandbox, const std::string& action, const std::string& id,
                    const std::string& key = "");

// The least client that can play: real frames on a real socket, and no model. What goes wrong throws.
class Client {
public:
    // Connected, and no further.
    explicit Client(Sandbox& sandbox);
    // Signed in as the guest of that device and in the game, with a role of that name.
    Client(Sandbox& sandbox, const std::string& device);

    void Send(MSG_INFO&& message) { SendFrame(DataToBytes(message.Command(), message.Buff().ToArray())); }
    void Send(eActionFlag code, const Words& words = {}) { Send(Action(code, words)); }
    void SendFrame(Bytes frame);

    // Takes the first reply of that kind and leaves the others waiting.
    Bytes Await(eProtocalCommand command);
    MSG_INFO_ACTION Await(eActionFlag code);
    MSG_INFO_ACTION Ask(eActionFlag code, const Words& words = {});
    // Whether such a reply is waiting once everything sent has been answered.
    bool Got(eActionFlag code);
    // Reads to the end of the stream; false when it stays open.
    bool WasDropped();

    // The record as it arrived at the login, and as the sandbox has it now.
    _stPlayerData record;
    _stPlayerData Books();

private:
    bool Receive();
    std::deque<sSocketData>::iterator FindReply(eActionFlag code);

    Sandbox& _sandbox;
    Socket _socket;
    Encrypt _cipher;
    DataBuffer _stream;
    std::deque<sSocketData> _inbox;
    uint64_t _framesSent = 0;
    uint64_t _framesReceived = 0;
    bool _closed = false;
};

}  // namespace tarnvale::sandbox
