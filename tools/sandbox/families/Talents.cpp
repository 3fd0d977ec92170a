/*
 * Raises talents one level at a time and resets a whole tree against a refund. Both work on one
 * flat array of levels, in which each tree takes eight neighbouring places. The table row of a
 * level holds what it costs to reach it, so raising reads the row above the current level, and
 * resetting reads the same rows on the way down.
 */
#include <numeric>

#include "data/tables/InbornConfig.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {
namespace {

constexpr uint32_t kTalentsPerTree = 8;

void RaiseTalent(Role& role, Request& request) {
    auto& levels = role.data.arrInbornLevel;
    Require(role.IsOpen(eSLockInborn), "talents are not open");
    // The client names the level it saw, so a request sent twice cannot pay for two levels.
    Require(At(levels, request.d1) == request.d2, "the talent is at another level");
    const InbornData& next =
        Found(role.tables.GetInbornConfig()->GetData(request.d1, request.d2 + 1), "the talent is at its highest level");
    for (const DataPairUint& need : next.arrUpgradeCondition) {
        // A condition whose talent index lies outside the array asks for nothing and passes.
        Require(need.uKey1 >= levels.size() || levels[need.uKey1] >= need.uKey2, "a prerequisite is unmet");
    }
    role.Pay(next.stUpgradeCost);
    ++levels[request.d1];
    // The achievement takes the sum of all levels, so it is computed after the raise.
    role.RaiseAchievement(eATInbornTotalLevel, std::accumulate(levels.begin(), levels.end(), 0u));
    role.CountDaily(eDMTInbornUpgrade);
    const uint32_t money = next.stUpgradeCost.uKey1;
    role.Send(actionUpgradeInborn, {.role = money, .d1 = role.Money(money), .d2 = request.d1, .d3 = next.uLevel});
}

void ResetTree(Role& role, Request& request) {
    const InbornConfig& config = *role.tables.GetInbornConfig();
    auto& levels = role.data.arrInbornLevel;
    Require(request.d1 < levels.size() / kTalentsPerTree, "no such tree");
    Reward refund(role.world);
    bool anyRaised = false;
    // Tree 1 covers talents 8 to 15.
    for (uint32_t talent = request.d1 * kTalentsPerTree; talent < (request.d1 + 1) * kTalentsPerTree; ++talent) {
        // Every level is paid back at its own cost: a talent at level 3 refunds rows 3, 2 and 1
        // and ends at 0.
        for (; levels[talent] > 0; --levels[talent]) {
            const DataPairUint& cost = Found(config.GetData(talent, levels[talent]), "unknown talent").stUpgradeCost;
            refund.Add(cost.uKey1, cost.uKey2);
            anyRaised = true;
        }
    }
    RequireOrTell(anyRaised, "This tree has nothing to reset.");
    RequireOrTell(role.Money(eMoneyDiamond) >= config._uInbornRsetCostDiamond, "You do not have enough diamonds.");
    role.Pay(eMoneyDiamond, config._uInbornRsetCostDiamond);
    role.SendReward(actionResetInborn, {.role = request.d1, .d2 = role.Money(eMoneyDiamond)}, refund);
}

}  // namespace

void RegisterTalents(Rules& rules) {
    rules.actions.Add(actionUpgradeInborn, RaiseTalent);
    rules.actions.Add(actionResetInborn, ResetTree);
}

}  // namespace tarnvale::sandbox
