/*
 * Keeps a local player's hero as an id to look up on each use, and any other unit as a shared
 * pointer.
 */
#include "ui/heroes/HeroRef.h"

#include "core/app/GameApplication.h"
#include "model/Molin.h"
#include "model/Player.h"

namespace tarnvale {

Molin* OwnedHero(uint32_t id) {
    const Player* player = LocalPlayer();
    return player && id != 0 ? player->GetMolin(id) : nullptr;
}

HeroRef::HeroRef(IMolin* unit) {
    if (!unit) return;
    if (unit == OwnedHero(unit->GetId())) {
        _idOwned = unit->GetId();
        return;
    }
    _unit = unit->shared_from_this();
    // Going through the weak pointer gives null, not an exception, when no shared pointer owns the
    // side.
    if (IRole* side = unit->GetOwner()) _side = side->weak_from_this().lock();
}

IMolin* HeroRef::Get() const {
    return _unit ? _unit.get() : OwnedHero(_idOwned);
}

Molin* HeroRef::AsHero() const {
    return dynamic_cast<Molin*>(Get());
}

}  // namespace tarnvale
