/*
 * Pairs the raw pointer with a weak one that tracks lifetime.
 */
#include "battle/UnitRef.h"

#include "battle/IMolin.h"

namespace tarnvale {

UnitRef::UnitRef(IMolin* unit) : _unit(unit) {
    if (unit) _alive = unit->weak_from_this();
}

}  // namespace tarnvale
