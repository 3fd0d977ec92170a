// Around the altar: the race of the day, the rewards for summoning and a new player's free summons.
#include "data/tables/MarketDataConfig.h"
#include "sandbox/families/market/Goods.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {
namespace {

void SetRace(Role& role, Request& request) {
    const uint32_t race = request.d1;
    // The current race is refused too, so nobody pays for a change that changes nothing.
    Require(race >= eRaceHuman && race <= eRaceShadow && race != role.data.ucSpinCurrentRace, "not another race");
    role.Pay(eMoneyDiamond, MarketOf(role).uRaceResetCostDiamond);
    role.data.ucSpinCurrentRace = static_cast<uint8_t>(race);
    role.Send(actionMolinSpinSetRace, {.role = race, .d1 = role.Money(eMoneyDiamond)});
}

// The track repeats, and its steps are claimed in order.
void ClaimTrackStep(Role& role, Request& request) {
    const std::vector<DataPairUint>& track = MarketOf(role).listSpinTimeReward;
    const DataPairUint& step = At(track, request.d1);
    // The key of the last step is the length of one round.
    const uint32_t cycle = track.back().uKey1;
    Require(cycle != 0, "the track has no length");
    uint32_t& claimed = role.data.uSpinTotalTimesRewardGetStep;
    const uint32_t within = claimed % cycle;
    // The position within the round must lie from the previous step's key up to, but not
    // including, this step's key, which leaves one claimable step at a time.
    Require(within < step.uKey1 && (request.d1 == 0 || within >= track[request.d1 - 1].uKey1), "not the next step");
    // Claimed moves to the end of the step. With keys 10, 30 and 60 and 70 claimed, the position
    // is 10, so only the second step fits, and claimed becomes 90. After the last step it is a
    // multiple of 60 and the first step is next.
    claimed += step.uKey1 - within;
    Require(claimed <= role.data.uSpinTotalTimesForReward, "that step is not reached");
    role.SendReward(actionMolinSpinGetReward, {.d2 = claimed}, role.Roll(step.uKey2));
}

void ClaimFreeSummons(Role& role, Request& request) {
    const GameDataConfig& game = *role.tables.GetGameConfig();
    // The same index picks the campaign level that unlocks the gift and the gift itself.
    const uint32_t day = role.data.usFreeSpin1000Times;
    const bool byCard = request.d1 == 1;
    Require(role.data.uCampaignLevel >= At(game._listSpin1000LimitMapLevel, day), "today's gift is still locked");
    Require(!byCard || role.data.uSuperMonthcardExpireTime >= role.world.Now(), "the card has ended");
    // The free gift and the card's gift have a bit each, so claiming one leaves the other open.
    ClaimBit(role.data.uWelfareFlag, byCard ? eSpin1000IAP : eSpin1000Free);
    role.SendReward(actionSpin1000Get, {.role = byCard}, role.Roll(At(game._listSpin1000Reward, day)));
}

}  // namespace

void RegisterSummonRewards(Rules& rules) {
    rules.actions.Add(actionMolinSpinSetRace, SetRace);
    rules.actions.Add(actionMolinSpinGetReward, ClaimTrackStep);
    rules.actions.Add(actionSpin1000Get, ClaimFreeSummons);
}

}  // namespace tarnvale::sandbox
