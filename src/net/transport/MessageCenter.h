#pragma once

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include "core/base/Singleton.h"
#include "net/wire/ByteStreamBuff.h"
#include "net/wire/Protocol.h"

namespace tarnvale {

// A received frame, or a local connection event with an empty body.
struct sEvent_NetMessageData {
    eProtocalCommand _eventType = _MSG_NORMAL;
    Bytes _eventData;
};

using Callback_NetMessage_Handle = std::function<void(const sEvent_NetMessageData&)>;

// Carries frames and connection events from the socket threads to handlers on the main thread.
class MessageCenter : public Singleton<MessageCenter> {
public:
    using ObserverId = uint32_t;

    // Handlers of one command run in the order added.
    ObserverId addObsever(eProtocalCommand _protocalType, Callback_NetMessage_Handle _callback);
    void removeObserver(eProtocalCommand _protocalType, ObserverId observer);

    // Dispatches until the queue is empty. A frame whose handler throws is logged and dropped, and the loop goes on:
    // a server that sends broken frames must not hold up the frames behind them or the rest of the step.
    void Process();

    // These two may be called from any thread.
    void Enqueue(sEvent_NetMessageData message);
    size_t Queued() const;

private:
    struct Observer {
        ObserverId id;
        Callback_NetMessage_Handle callback;
    };

    bool Dequeue(sEvent_NetMessageData& message);

    std::map<eProtocalCommand, std::vector<Observer>> _netMessage_EventList;
    ObserverId _lastObserver = 0;
    mutable std::mutex _queueLock;
    std::deque<sEvent_NetMessageData> _netMessageDataQueue;
};

}  // namespace tarnvale
