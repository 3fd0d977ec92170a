/*
 * Answers which money drops are raised and by how much, from the item, the block's function and
 * the local player.
 */
#include "ui/framework/DropBonus.h"

#include "core/app/GameApplication.h"
#include "core/base/GobalFun.h"
#include "map/BlockTypes.h"
#include "model/Player.h"

namespace tarnvale {

bool IsBoostedMoney(uint32_t idItemData, uint32_t uAddonMask) {
    // The range test comes first, so that only a currency id is ever turned into a bit of the
    // mask.
    return idItemData < eMoneyMax && (uAddonMask & GobalFun::GetBitsMask(idItemData));
}

bool IsGatheringBlock(uint32_t uClearFunc) {
    return uClearFunc == eBFTGatherHerbs || uClearFunc == eBFTGatherMine;
}

float DropBonusPercent(uint32_t uClearFunc) {
    const bool chest = uClearFunc >= eBFTChestNormal && uClearFunc <= eBFTChestLarge;
    const auto rune = chest ? eRRLEFChestCoinAddonP : eRPLEFBattleRewardMoneyAddonPercent;
    // The player's value is in hundredths, so 2500 gives 25; without a player the bonus is 0.
    return LocalPlayer() ? LocalPlayer()->GetRemainsRuneAddonW(rune) / 100 : 0;
}

}  // namespace tarnvale
