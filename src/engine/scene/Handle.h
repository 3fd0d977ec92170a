#pragma once

#include <memory>

namespace tarnvale {

/// Base of what a `Handle` can point at.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// True from the moment of `Destroy`, although the object stays readable until the frame ends.
    bool IsDestroyed() const { return !*_alive; }

protected:
    Tracked() = default;
    ~Tracked() { MarkDestroyed(); }
    void MarkDestroyed() { *_alive = false; }

private:
    template <class>
    friend class Handle;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// A pointer to a node or component that reads as null once its target is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : _target(target), _alive(target ? static_cast<const Tracked*>(target)->_alive : nullptr) {}

    T* Get() const { return _alive && *_alive ? _target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }

private:
    T* _target = nullptr;
    std::shared_ptr<const bool> _alive;
};

}  // namespace tarnvale
