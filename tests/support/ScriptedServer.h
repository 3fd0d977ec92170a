#pragma once

#include <optional>

#include "net/transport/DataBuffer.h"
#include "net/transport/Socket.h"
#include "net/wire/Encrypt.h"
#include "net/wire/Messages.h"

namespace tarnvale {

// The other end of the game connection, on a free loopback port. It has no thread: the test speaks for it.
class ScriptedServer {
public:
    uint16_t Port() const { return _listener.LocalPort(); }
    // Takes the connection that the client has made; false when it has made none.
    bool Accept();
    // Both return once the client's receive thread has queued the outcome.
    void Send(eProtocalCommand command, const Bytes& body = {});
    void HangUp();
    void Send(MSG_INFO& message) { Send(message.Command(), message.BuffFromServer().ToArray()); }
    // Many frames in one write, as a flooding server would send them.
    void SendAll(const std::vector<std::pair<eProtocalCommand, Bytes>>& frames);

    // The client's next frame, or nothing when it has sent no more.
    std::optional<sSocketData> NextFrame();
    // The same decoded; throws when there is none or it is another message.
    template <class Message>
    Message Next() {
        Message message;
        const sSocketData frame = NextFrame().value();
        if (frame._protocallType != message.Command()) throw std::runtime_error("the client sent another message");
        message.DebuffFromClient(frame._data);
        return message;
    }

private:
    Socket _listener = Socket::Listen(0);
    Socket _peer;
    Encrypt _cipher;
    DataBuffer _received;
    uint64_t _framesSent = 0;
    uint64_t _framesRead = 0;
};

}  // namespace tarnvale
