// The funds and the luxury pass.
#include <bit>
#include <utility>

#include "sandbox/families/market/Goods.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {
namespace {

constexpr uint32_t kCycleDays = 30;
// One step for each bit of the 32-bit masks in which claims are kept.
constexpr uint32_t kMostSteps = 32;

// Full days since the role was created, not calendar days: a role made in the evening turns one
// day old the next evening.
uint32_t AgeInDays(const Role& role) {
    return (role.world.Now() - role.data.uRoleCreateTime) / Calendar::kSecondsPerDay;
}

bool IsReached(const Role& role, uint32_t kind, uint32_t step) {
    const _stPlayerData& data = role.data;
    const std::vector<uint32_t>& goals = MarketOf(role)._arrFundConditionStep[kind];
    const uint32_t goal = At(goals, step);
    // The tests go by the order of the kinds in the enum, so this one has to come before the range
    // check below.
    if (kind > eMarketItemFund7DaysEnd) return false;
    if (kind >= eMarketItemFund7DaysBegin)
        return AgeInDays(role) >= MarketOf(role)._uFundAdvanceOpenDaysFromCreate &&
               data.arrFundLoginPassDays[kind] >= goal;
    if (kind == eMarketItemFundTypeLuxuryPass) return role.Money(eMoneyLuxuryPass) >= goal;
    const uint32_t progress =
        kind == eMarketItemFundTypeTower ? data.arrActivityPassStep[eActivityTypeTower] : data.uCampaignLevel;
    // Each finished loop shifts the goals by the last one. With goals 10, 20 and 30 in loop 2, the
    // first step needs 10 + 30 * 2 = 70.
    return progress >= goal + goals.back() * data.arrFundLoop[kind];
}

void StartLoop(Role& role, uint32_t firstKind, uint32_t lastKind, uint32_t loop) {
    _stPlayerData& data = role.data;
    uint32_t kinds = 0;
    for (uint32_t kind = firstKind; kind <= lastKind; ++kind) {
        SetBit(kinds, kind);
        // The purchase ends with the loop, so the paid track must be bought again.
        SetBit(data.uFundIAPMask, kind, false);
        data.arrFundLoop[kind] = static_cast<uint16_t>(loop);
        data.arrFundFreeGotFlag[kind] = data.arrFundIAPGotFlag[kind] = data.arrFundLoginPassDays[kind] = 0;
        // Paying the whole balance brings the pass points back to 0.
        if (kind == eMarketItemFundTypeLuxuryPass) role.Pay(eMoneyLuxuryPass, role.Money(eMoneyLuxuryPass));
    }
    // One message covers the whole range, with a bit for each kind restarted.
    role.Send(actionFundNewLoop, {.role = kinds, .d1 = loop});
}

// The request carries two masks of steps, d2 for the free track and d3 for the paid one. Bit 3
// asks for the fourth step.
void ClaimSteps(Role& role, Request& request) {
    const MarketDataConfig& market = MarketOf(role);
    const uint32_t kind = request.d1;
    uint32_t& free = At(role.data.arrFundFreeGotFlag, kind);
    uint32_t& paid = role.data.arrFundIAPGotFlag[kind];
    Require((request.d2 | request.d3) != 0, "no step");
    Require(request.d3 == 0 || HasBit(role.data.uFundIAPMask, kind), "the fund is not bought");

    Reward reward(role.world);
    // Shared by both tracks. It marks each step in the given flags and adds its drop table to one
    // common reward.
    const auto claim = [&](uint32_t wanted, uint32_t& taken, const std::vector<uint32_t>& droptables) {
        for (uint32_t step = 0; step < kMostSteps; ++step) {
            if (!HasBit(wanted, step)) continue;
            Require(IsReached(role, kind, step), "the step is not reached");
            ClaimBit(taken, step);
            reward.Roll(At(droptables, step));
        }
    };
    claim(request.d2, free, market._arrFundFreeRewardDroptable[kind]);
    claim(request.d3, paid, market._arrFundIAPRewardDroptable[kind]);
    role.SendReward(request.code, {.role = kind, .d2 = free, .d3 = paid}, reward);

    // A fund of progress starts again, further on, once both of its tracks are emptied.
    const bool emptied = std::cmp_equal(std::popcount(free & paid), market._arrFundConditionStep[kind].size());
    // Only steps taken on both tracks count: free 111 and paid 011 make two of three, so the loop
    // goes on. The monthly kinds are left out because TurnCycle restarts them by age.
    if (emptied && kind < eMarketItemFundMonthLoopBegin) StartLoop(role, kind, kind, role.data.arrFundLoop[kind] + 1);
}

void BuyPassLevel(Role& role, Request& request) {
    Require(request.d1 == 1, "one level at a time");
    // The points still missing to the next level; 0 means there is none.
    const uint32_t points = PassPointsFor(role, 1);
    RequireOrTell(points > 0, "Your pass is at its highest level.");
    role.Pay(eMoneyDiamond, MarketOf(role)._uLuxuryLevelCostDiamond);
    role.AddMoney(eMoneyLuxuryPass, points);
    role.Send(request.code, {.d1 = role.Money(eMoneyDiamond), .d2 = role.Money(eMoneyLuxuryPass)});
}

void TurnCycle(Role& role) {
    const uint32_t cycle = AgeInDays(role) / kCycleDays;
    // At 65 days the cycle is 65 / 30 = 2, so a stored 1 starts a new loop. StartLoop stores the
    // cycle for the whole range, so checking the first kind is enough, and repeated calls in the
    // same cycle do nothing.
    if (cycle > role.data.arrFundLoop[eMarketItemFundMonthLoopBegin])
        StartLoop(role, eMarketItemFundMonthLoopBegin, eMarketItemFundMonthLoopEnd, cycle);
}

}  // namespace

void RegisterFunds(Rules& rules) {
    rules.actions.Add(actionFundGetReward, ClaimSteps);
    rules.actions.Add(actionBuyLuxuryPassLevel, BuyPassLevel);
    rules.entering.Add(TurnCycle);
    rules.afterRequest.Add(TurnCycle);
    rules.newDay.Add([](Role& role, const DayChange&) { TurnCycle(role); });
}

}  // namespace tarnvale::sandbox
