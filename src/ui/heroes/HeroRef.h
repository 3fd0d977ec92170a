#pragma once

#include <cstdint>
#include <memory>

namespace tarnvale {

class IMolin;
class IRole;
class Molin;

/// The local player's hero with that id; null without a player or such a hero.
Molin* OwnedHero(uint32_t id);

/// How a window remembers a unit. An owned hero is looked up afresh, since replies delete heroes and a reconnect
/// replaces them all; anybody else's is kept alive together with its side.
class HeroRef {
public:
    HeroRef() = default;
    HeroRef(IMolin* unit);

    IMolin* Get() const;
    /// Null for a unit that is no hero, such as a monster.
    Molin* AsHero() const;

private:
    uint32_t _idOwned = 0;
    std::shared_ptr<IRole> _side;
    std::shared_ptr<IMolin> _unit;
};

}  // namespace tarnvale
