#pragma once

#include <cstdint>

#include "battle/BattleEnums.h"
#include "battle/UnitRef.h"

namespace tarnvale {

/// Travels with a projectile, so that its hit is credited to the right skill step.
struct SkillAttackCfg {
    UnitRef target;
    _eMolinSkillType eMolinSkillType{};
    uint32_t idSkill = 0;
    uint32_t uSkillStep = 0;  ///< A step, or step + `IMolin::_PRE_STEP` when a step's action launched it.
};

}  // namespace tarnvale
