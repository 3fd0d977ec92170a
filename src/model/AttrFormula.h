#pragma once

#include "core/base/GameEnums.h"
#include "data/RoleAttr.h"

namespace tarnvale {

/// The final attributes of a hero or monster. Hp, attack and defence are `flat` plus `born` raised by the base
/// percentage, all raised by the overall percentage; the others, and the percentages, come from `total`.
RoleAttr CombineAttr(const RoleAttr& flat, const RoleAttr& born, const RoleAttr& total);

/// The percentages that belong to hp, attack or defence.
constexpr uint32_t BasePercentOf(uint32_t primary) {
    return eRAHPBasePercent + primary;
}
constexpr uint32_t AllPercentOf(uint32_t primary) {
    return eRAHPAllPer + primary;
}

/// Raises dodge and hit by their percentages in `percentages`.
void ApplyDodgeAndHitPercent(RoleAttr& attr, const RoleAttr& percentages);

}  // namespace tarnvale
