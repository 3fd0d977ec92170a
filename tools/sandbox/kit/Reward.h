#pragma once

#include <array>
#include <vector>

#include "net/wire/HeroRecords.h"

namespace tarnvale::sandbox {

class World;

// Money and items on their way to a role, which gets them through Role::Grant or Role::SendReward.
class Reward {
public:
    explicit Reward(World& world) : _world(&world) {}

    // Ids below 30 are money. Equipment rolls its race and random attributes; unknown ids are logged and left out.
    Reward& Add(uint32_t idData, uint32_t amount = 1);
    // Rolls a drop table; id 0 adds nothing.
    Reward& Roll(uint32_t idDroptable, uint32_t times = 1);
    Reward& Add(const Reward& other);

    // A negative change is a price that the client takes from the reply.
    std::array<int32_t, kMoneyKinds> money{};
    std::vector<_stItemInfo> items;  // without ids until granted

private:
    void AddItems(uint32_t idData, uint32_t amount, uint32_t randomAttributes);

    World* _world;
};

}  // namespace tarnvale::sandbox
