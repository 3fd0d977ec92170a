#pragma once

#include <array>
#include <cstdint>

#include "core/screens/Screen.h"

namespace tarnvale {

class RoleAttr;

// The detail window of an owned hero.
class HeroInfoScreen : public Screen<HeroInfoScreen> {
public:
    // The old skills and their unlock flags come in the order KO, active, passive.
    virtual void OnUpgradeSuccess(uint32_t idMolin, const RoleAttr& oldAttr, const std::array<uint32_t, 3>& oldSkillIds,
                                  const std::array<bool, 3>& oldUnlocked) {}
};

// The strengthening of a piece of equipment.
class EquipmentStrengthenScreen : public Screen<EquipmentStrengthenScreen> {
public:
    virtual void NotCommonUpdateUIInfo(bool bMsg) {}
};

}  // namespace tarnvale
