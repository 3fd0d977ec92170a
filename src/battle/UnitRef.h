#pragma once

#include <memory>

namespace tarnvale {

class IMolin;

/// A weak reference to a unit that reads as a plain pointer: null once the unit is gone.
class UnitRef {
public:
    UnitRef() = default;
    UnitRef(IMolin* unit);

    IMolin* Get() const { return _alive.expired() ? nullptr : _unit; }
    operator IMolin*() const { return Get(); }
    IMolin* operator->() const { return Get(); }

private:
    IMolin* _unit = nullptr;
    std::weak_ptr<IMolin> _alive;
};

}  // namespace tarnvale
