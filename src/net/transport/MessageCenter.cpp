/*
 * Queues messages from different threads and hands them to registered callbacks on whichever
 * thread calls Process. The lock guards only the queue; the observer lists have none, so
 * registration and dispatch must stay on one thread. Messages leave in the order they were queued.
 */
#include "net/transport/MessageCenter.h"

#include "engine/base/Log.h"

namespace tarnvale {

MessageCenter::ObserverId MessageCenter::addObsever(eProtocalCommand _protocalType,
                                                    Callback_NetMessage_Handle _callback) {
    _netMessage_EventList[_protocalType].push_back({++_lastObserver, std::move(_callback)});
    return _lastObserver;
}

void MessageCenter::removeObserver(eProtocalCommand _protocalType, ObserverId observer) {
    // Ids come from one counter shared by all commands, so an observer is found only under the
    // command it was added for.
    std::erase_if(_netMessage_EventList[_protocalType],
                  [observer](const Observer& each) { return each.id == observer; });
}

void MessageCenter::Process() {
    // Handlers run without the lock: one of them closes the socket and waits for the thread that queues.
    for (sEvent_NetMessageData message; Dequeue(message);) {
        const auto found = _netMessage_EventList.find(message._eventType);
        if (found == _netMessage_EventList.end()) continue;
        // Iterates over a copy, since a handler may add or remove observers; one removed meanwhile
        // still receives this message.
        const std::vector<Observer> observers = found->second;
        Log::Guarded([&] {
            for (const Observer& observer : observers) observer.callback(message);
        });
    }
}

void MessageCenter::Enqueue(sEvent_NetMessageData message) {
    const std::lock_guard lock(_queueLock);
    _netMessageDataQueue.push_back(std::move(message));
}

size_t MessageCenter::Queued() const {
    const std::lock_guard lock(_queueLock);
    return _netMessageDataQueue.size();
}

bool MessageCenter::Dequeue(sEvent_NetMessageData& message) {
    const std::lock_guard lock(_queueLock);
    if (_netMessageDataQueue.empty()) return false;
    message = std::move(_netMessageDataQueue.front());
    _netMessageDataQueue.pop_front();
    return true;
}

}  // namespace tarnvale
