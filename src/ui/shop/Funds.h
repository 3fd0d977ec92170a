#pragma once

#include <cstdint>

// The rules that the windows of all funds share. `kind` is an `eMarketItemFundType`; all need a player.
namespace tarnvale {

/// Masks of the steps whose rewards can be claimed.
struct FundClaims {
    uint32_t free = 0;
    uint32_t paid = 0;

    bool Any() const { return (free | paid) != 0; }
};

bool IsFundBought(uint32_t kind);
FundClaims ClaimableFundSteps(uint32_t kind);
/// The campaign or tower level that a step asks for in the fund's current loop.
uint32_t FundGoal(uint32_t kind, uint32_t step);
bool IsFundGoalReached(uint32_t kind, uint32_t step);
/// The first step that is unreached or has something to claim; 0 when all are done.
uint32_t FirstOpenFundStep(uint32_t kind);
/// Until the funds that restart every 30 days of the role's life do so.
uint32_t FundCycleSecondsLeft();

/// Both do nothing without a player, and refuse a full backpack.
void ClaimFundStep(uint32_t kind, uint32_t step, bool bIAP);
void ClaimAllFundSteps(uint32_t kind);

}  // namespace tarnvale
