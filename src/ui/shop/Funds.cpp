/*
 * Works out which steps of a fund are reached, claimable or still open, and requests their
 * rewards. Goals come from the market table, progress and loop count from the player's record.
 * Steps travel as masks with one bit each, free and paid apart, and the claiming functions check
 * for free backpack slots before they send them.
 */
#include "ui/shop/Funds.h"

#include "data/tables/MarketDataConfig.h"
#include "ui/framework/Ui.h"
#include "ui/items/ItemRules.h"
#include "ui/shop/Purchases.h"

namespace tarnvale {
namespace {

constexpr uint32_t kCycleSeconds = 30 * Calendar::kSecondsPerDay;

const _stPlayerData& Record() {
    return *LocalPlayer()->GetPlayerData();
}

const std::vector<uint32_t>& Goals(uint32_t kind) {
    return MarketTable()._arrFundConditionStep.at(kind);
}

}  // namespace

bool IsFundBought(uint32_t kind) {
    return Record().uFundIAPMask & GobalFun::GetBitsMask(kind);
}

FundClaims ClaimableFundSteps(uint32_t kind) {
    FundClaims claims;
    for (uint32_t step = 0; step < Goals(kind).size(); ++step) {
        if (LocalPlayer()->IsFundCanGet(kind, step, false)) claims.free |= GobalFun::GetBitsMask(step);
        if (LocalPlayer()->IsFundCanGet(kind, step, true)) claims.paid |= GobalFun::GetBitsMask(step);
    }
    return claims;
}

uint32_t FundGoal(uint32_t kind, uint32_t step) {
    // Each finished loop adds the last goal: with goals 10, 20 and 30 and two loops, step 0 asks
    // for 10 + 60 = 70.
    return Goals(kind).at(step) + Goals(kind).back() * Record().arrFundLoop[kind];
}

bool IsFundGoalReached(uint32_t kind, uint32_t step) {
    const uint32_t progress =
        kind == eMarketItemFundTypeTower ? Record().arrActivityPassStep[eActivityTypeTower] : Record().uCampaignLevel;
    return progress >= FundGoal(kind, step);
}

uint32_t FirstOpenFundStep(uint32_t kind) {
    const Player& player = *LocalPlayer();
    for (uint32_t step = 0; step < Goals(kind).size(); ++step) {
        // An untaken free reward keeps a step open; a paid one does so only while it can be
        // claimed.
        if (!IsFundGoalReached(kind, step) || !player.IsFundGot(kind, step, false) ||
            player.IsFundCanGet(kind, step, true))
            return step;
    }
    return 0;
}

uint32_t FundCycleSecondsLeft() {
    // For a role 45 days old, 15 days remain. At an exact multiple the result is the full 30 days,
    // not 0.
    return kCycleSeconds - (Kernel()->GetServerTime() - Record().uRoleCreateTime) % kCycleSeconds;
}

void ClaimFundStep(uint32_t kind, uint32_t step, bool bIAP) {
    const uint32_t bit = GobalFun::GetBitsMask(step);
    if (RequireFreeSlots()) Net()->Request_Action(actionFundGetReward, kind, bIAP ? 0 : bit, bIAP ? bit : 0);
}

void ClaimAllFundSteps(uint32_t kind) {
    if (!RequireFreeSlots()) return;
    const FundClaims claims = ClaimableFundSteps(kind);
    if (claims.Any()) Net()->Request_Action(actionFundGetReward, kind, claims.free, claims.paid);
}

}  // namespace tarnvale
