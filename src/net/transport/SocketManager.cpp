/*
 * Runs the client's connection: it opens the socket, frames and enciphers outgoing messages, and
 * turns incoming bytes into queued messages. Sending passes from SendMsg through DataToBytes and
 * the cipher into a shared byte buffer, which the sender thread empties. The receiver thread
 * deciphers what it reads, lets DataBuffer cut it into frames and puts them in the MessageCenter.
 * Connection state is reported through the same queue, so handlers see a loss after the frames
 * that came before it.
 */
#include "net/transport/SocketManager.h"

#include <atomic>
#include <condition_variable>
#include <thread>

#include "engine/base/Log.h"
#include "net/transport/DataBuffer.h"
#include "net/transport/Socket.h"
#include "net/wire/Encrypt.h"

namespace tarnvale {

constexpr size_t kReadBytes = 16384;
// How long closing waits for a peer that is slow to take the last frames.
constexpr std::chrono::milliseconds kFlushTime{200};

// One connection with its cipher and its two threads: one blocks in the read, the other writes what the main thread
// has queued, so a stalled peer never stalls the game.
class SocketManager::Connection {
public:
    explicit Connection(Socket socket) : _socket(std::move(socket)) {}

    ~Connection() {
        {
            // Waiting releases the lock, so the sender can take the last bytes and report that it
            // is done. If it is stuck in a send, the time limit ends the wait.
            std::unique_lock lock(_sendLock);
            _closing = true;
            _sendChanged.notify_all();
            _sendChanged.wait_for(lock, kFlushTime, [this] { return _senderDone; });
        }
        // Wakes both threads from blocking socket calls; without it the joins below could wait for
        // as long as the peer stays silent.
        _socket.Shutdown();
        _sender.join();
        _receiver.join();
    }

    bool Alive() const { return _alive; }
    Traffic GetTraffic() const { return {_receiving, _socket.LocalPort(), _framesSent, _framesReceived}; }

    void Send(Bytes frame) {
        _encrypt.EncryptBuff(frame);
        // A plain counter is enough, as both Send and GetTraffic belong to the main thread.
        ++_framesSent;
        const std::lock_guard lock(_sendLock);
        _unsent.insert(_unsent.end(), frame.begin(), frame.end());
        _sendChanged.notify_all();
    }

private:
    void SendLoop() {
        std::unique_lock lock(_sendLock);
        while (true) {
            _sendChanged.wait(lock, [this] { return _closing || !_unsent.empty(); });
            // Reached with an empty buffer only when closing, so bytes queued before the close are
            // still attempted.
            if (_unsent.empty()) break;
            // Takes the whole batch and sends it unlocked, so that Send can go on appending while
            // the socket blocks.
            const Bytes bytes = std::exchange(_unsent, {});
            lock.unlock();
            try {
                _socket.Send(bytes);
            } catch (const std::exception& error) {
                Log::Info("send msg exception:{0}", error.what());
            }
            lock.lock();
        }
        _senderDone = true;
        _sendChanged.notify_all();
    }

    void ReceiveLoop() {
        try {
            ReceiveFrames();
        } catch (const std::exception& error) {
            Log::Info("Connection lost: {0}", error.what());
        }
        // Cleared before the event is queued, so a handler of that event already finds the
        // connection dead. The receiving flag is cleared afterwards, because Traffic::open may
        // turn false only once the loss is in the queue.
        _alive = false;
        _center.Enqueue({_MSGSCK_CLIENT_CONNECT_RECONNECTCALL});
        _receiving = false;
    }

    void ReceiveFrames() {
        DataBuffer frames(kReadBytes);
        while (true) {
            const std::span room = frames.Reserve(kReadBytes);
            const size_t count = _socket.Receive(room);
            if (count == 0) return;
            _encrypt.DecryptBuff(room.first(count));
            frames.Commit(count);
            // One read may complete several frames or none. The increment also runs after the
            // continue below, so ignored frames are counted too, and an accepted frame is counted
            // only after it was queued.
            for (sSocketData frame; frames.GetData(frame); ++_framesReceived) {
                // The low numbers are local events, which a peer must not be able to pose as.
                if (frame._protocallType <= _MSGSCK_CLIENT_CONNECT_RECONNECTCALL) continue;
                _center.Enqueue({frame._protocallType, std::move(frame._data)});
            }
        }
    }

    const Socket _socket;
    MessageCenter& _center = *MessageCenter::Instance();
    Encrypt _encrypt;
    std::atomic<bool> _alive = true;
    std::atomic<bool> _receiving = true;
    uint64_t _framesSent = 0;
    std::atomic<uint64_t> _framesReceived = 0;

    std::mutex _sendLock;
    std::condition_variable _sendChanged;
    Bytes _unsent;
    bool _closing = false;
    bool _senderDone = false;

    // Last, so that they start with everything above in place.
    std::thread _sender{&Connection::SendLoop, this};
    std::thread _receiver{&Connection::ReceiveLoop, this};
};

SocketManager* SocketManager::Instance() {
    return Singleton<SocketManager>::Instance();
}

void SocketManager::ReleaseInstance() {
    Singleton<SocketManager>::ReleaseInstance();
}

SocketManager::SocketManager() = default;

SocketManager::~SocketManager() = default;

void SocketManager::Connect(const std::string& ip, int32_t port) {
    if (IsConnected()) return;
    try {
        std::optional<Socket> socket = Socket::Connect(ip, port, _connectTimeout);
        AddNetMessageToQueue({socket ? _MSGSCK_CLIENT_CONNECT_SUCCESS : _MSGSCK_CLIENT_CONNECT_OUTTIME});
        if (socket) _connection = std::make_unique<Connection>(std::move(*socket));
    } catch (const std::system_error& error) {
        Log::Info("{0}", error.what());
        AddNetMessageToQueue({_MSGSCK_CLIENT_CONNECT_FAILED});
    }
}

void SocketManager::Close() {
    // Destroying the connection joins both threads, so neither runs once this returns.
    _connection.reset();
}

void SocketManager::SendMsg(eProtocalCommand _protocalType, const ByteStreamBuff& _byteStreamBuff) {
    SendMsgBase(_protocalType, _byteStreamBuff.ToArray());
}

void SocketManager::SendMsgBase(eProtocalCommand _protocalType, const Bytes& _data) {
    if (divertSends) return divertSends(_protocalType, _data);
    // A lost connection keeps its object until Close, so a pointer check alone would not notice
    // the loss.
    if (!_connection || !_connection->Alive()) return _ReConnect();
    _connection->Send(DataToBytes(_protocalType, _data));
}

void SocketManager::AddNetMessageToQueue(sEvent_NetMessageData message) {
    MessageCenter::Instance()->Enqueue(std::move(message));
}

void SocketManager::_ReConnect() {
    AddNetMessageToQueue({_MSGSCK_CLIENT_CONNECT_RECONNECTCALL});
}

Traffic SocketManager::GetTraffic() const {
    return _connection ? _connection->GetTraffic() : Traffic{};
}

}  // namespace tarnvale
