// Why an amount of money found in a dungeon is larger than usual. `uClearFunc` is the function of the cleared block.
#pragma once

#include <cstdint>

namespace tarnvale {

/// Whether the item is a currency that the server's mask marks as raised.
bool IsBoostedMoney(uint32_t idItemData, uint32_t uAddonMask);
/// Gathering doubles the yield; every other block adds a percentage.
bool IsGatheringBlock(uint32_t uClearFunc);
/// What the player's remains add to the money from a chest or a fight.
float DropBonusPercent(uint32_t uClearFunc);

}  // namespace tarnvale
