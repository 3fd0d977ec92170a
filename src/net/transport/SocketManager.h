#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "net/transport/MessageCenter.h"

namespace tarnvale {

// What has passed over the current connection. When it matches the server's count of the same connection and the
// message centre is empty, nothing is in flight.
struct Traffic {
    bool open = false;  // false once the receive thread has queued the loss
    uint16_t localPort = 0;
    uint64_t framesSent = 0;
    uint64_t framesReceived = 0;  // counted after they are queued
};

// The client's one enciphered TCP connection. Frames and connection events go to the MessageCenter. All operations
// belong to the main thread.
class SocketManager {
public:
    static SocketManager* Instance();
    // Closes and forgets the instance; release it before the MessageCenter.
    static void ReleaseInstance();

    SocketManager();
    ~SocketManager();

    // True from a successful Connect until Close, even after the connection was lost.
    bool IsConnected() const { return _connection != nullptr; }
    // Blocks for at most the time-out and queues event 1, 2 or 3. Does nothing while connected.
    void Connect(const std::string& ip, int32_t port);
    // Waits for the receive thread, which queues event 4 if it has not already.
    void Close();

    // Never blocks. Without a live connection the message is dropped and event 4 is queued.
    void SendMsg(eProtocalCommand _protocalType, const ByteStreamBuff& _byteStreamBuff);
    void SendMsgBase(eProtocalCommand _protocalType, const Bytes& _data);

    void AddNetMessageToQueue(sEvent_NetMessageData message);
    void _ReConnect();

    void SetConnectTimeout(std::chrono::milliseconds timeout) { _connectTimeout = timeout; }
    Traffic GetTraffic() const;

    // While set, outgoing messages go here and not to the socket: the game can then be observed without a server.
    std::function<void(eProtocalCommand, const Bytes&)> divertSends;

private:
    class Connection;

    std::unique_ptr<Connection> _connection;
    std::chrono::milliseconds _connectTimeout{5000};
};

}  // namespace tarnvale
