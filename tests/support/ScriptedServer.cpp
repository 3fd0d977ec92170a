/*
 * Plays the server's end of the connection on the test's thread. Sending waits until the client's
 * traffic counters show that the frames have arrived, and reading compares those counters with its
 * own to know when to stop. Cipher, buffer and counters belong to one connection, so Accept comes
 * first and resets them.
 */
#include "support/ScriptedServer.h"

#include <poll.h>

#include <thread>

#include "net/transport/SocketManager.h"

namespace tarnvale {
namespace {

using namespace std::chrono_literals;

Traffic ClientTraffic() {
    return SocketManager::Instance()->GetTraffic();
}

// Checks every 200 microseconds and throws after 20 seconds, so a stuck client fails the test
// instead of hanging it.
template <class Condition>
void Await(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the client does not receive");
        std::this_thread::sleep_for(200us);
    }
}

}  // namespace

bool ScriptedServer::Accept() {
    pollfd waiting{_listener.Descriptor(), POLLIN, 0};
    // Waits up to 2 seconds if the client reports a connection; otherwise it only looks.
    if (poll(&waiting, 1, SocketManager::Instance()->IsConnected() ? 2000 : 0) != 1) return false;
    _peer = _listener.Accept();
    _cipher.Clear();
    _received = DataBuffer();
    _framesSent = _framesRead = 0;
    return true;
}

void ScriptedServer::Send(eProtocalCommand command, const Bytes& body) {
    Bytes frame = DataToBytes(command, body);
    _cipher.EncryptBuff(frame);
    _peer.Send(frame);
    ++_framesSent;
    Await([this] { return ClientTraffic().framesReceived >= _framesSent; });
}

void ScriptedServer::SendAll(const std::vector<std::pair<eProtocalCommand, Bytes>>& frames) {
    Bytes stream;
    for (const auto& [command, body] : frames) {
        const Bytes frame = DataToBytes(command, body);
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    _cipher.EncryptBuff(stream);
    _peer.Send(stream);
    _framesSent += frames.size();
    Await([this] { return ClientTraffic().framesReceived >= _framesSent; });
}

void ScriptedServer::HangUp() {
    _peer = Socket();
    Await([] { return !ClientTraffic().open; });
}

std::optional<sSocketData> ScriptedServer::NextFrame() {
    // Without this check, Receive could block for a frame that the client never sent.
    if (_framesRead >= ClientTraffic().framesSent) return std::nullopt;
    sSocketData frame;
    while (!_received.GetData(frame)) {
        Bytes chunk(4096);
        chunk.resize(_peer.Receive(chunk));
        if (chunk.empty()) return std::nullopt;
        _cipher.DecryptBuff(chunk);
        // A chunk may end inside a frame or hold several; the rest stays buffered for the next
        // call.
        _received.AddBuffer(chunk);
    }
    ++_framesRead;
    return frame;
}

}  // namespace tarnvale
