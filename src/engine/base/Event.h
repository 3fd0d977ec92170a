#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace tarnvale {

/// An ordered list of listeners. A listener may change the list; the change counts from the next firing.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    void Add(Listener listener) { _listeners.push_back(std::move(listener)); }
    void RemoveAll() { _listeners.clear(); }
    /// Makes `listener` the only one.
    void Set(Listener listener) {
        RemoveAll();
        Add(std::move(listener));
    }
    bool IsEmpty() const { return _listeners.empty(); }

    void Fire(Args... args) const {
        for (const Listener& listener : std::vector(_listeners)) Log::Guarded([&] { listener(args...); });
    }

private:
    std::vector<Listener> _listeners;
};

}  // namespace tarnvale
