// The activity centre: sign-in rewards, the newcomers' events, mission activities, the dice board and holiday chests.
#include "data/tables/HolidayCardDataConfig.h"
#include "data/tables/MissionActivityConfig.h"
#include "data/tables/MissionDataConfig.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {
namespace {

constexpr uint32_t kDaysPerWeek = 7;
constexpr uint32_t kSignInMonth = 28;
constexpr uint32_t kMonthsPerYear = 12;
constexpr uint32_t kMaskBits = 32;
// Two fields are split into halves. uDiceLoopRewardMask keeps the claimed lap steps low and the
// chosen hero high; uHolidayCardFlag keeps the holiday's type low and the opened chests high.
constexpr uint32_t kHalfBits = 16;
constexpr uint32_t kLowHalf = 0xFFFF;
constexpr uint32_t kSquares = 26;
constexpr uint32_t kDieFaces = 6;
constexpr uint32_t kMostDiceAtOnce = 99;

// Sign-in and sharing.

void SignWeekDay(Role& role, Request& request) {
    const GameDataConfig& game = *role.tables.GetGameConfig();
    // A set bit means that the day is still to be claimed, the reverse of the reward masks further
    // down.
    uint32_t& waiting = role.data.uWeekLoginRewardGotFlag;
    const uint32_t day = request.d1;
    // Login days count from 1 and weekdays from 0, so the tenth login day is day 2 of its week.
    const uint32_t today = (role.data.uLoginDays - 1) % kDaysPerWeek;
    Require(day <= today && HasBit(waiting, day), "that day is not waiting");
    SetBit(waiting, day, false);
    // Only a day that was missed costs something; today's is free.
    if (day < today) role.Pay(game.stLoginRewardSignCost);

    // Each week has seven drop tables of its own until the loops run out. Login day 10 is in loop
    // 1, so day 2 rolls table 7 + 2 = 9 after the first; with a maximum of one loop it would be
    // table 2 again.
    uint32_t loop = (role.data.uLoginDays - 1) / kDaysPerWeek;
    if (game.uLoginRewardMaxLoop != 0) loop %= game.uLoginRewardMaxLoop;
    MSG_INFO_ACTION reply = role.Grant(actionLoginRewardSign, {.d2 = game.stLoginRewardSignCost.uKey1, .d4 = waiting},
                                       role.Roll(game.idLoginRewardBegin + loop * kDaysPerWeek + day));
    // Read after Grant, so that the client gets the balance left once everything is booked.
    reply.uData3 = role.Money(game.stLoginRewardSignCost.uKey1);
    role.Send(reply);
}

void SignMonthDay(Role& role, Request&) {
    uint32_t& claimed = role.data.uMonthLoginDayRewardStep;
    Require(claimed < role.data.uLoginDays, "every day is signed");
    // The count of claimed days never starts over, only its place among the 28 tables does: with
    // 28 claimed, the next reward is the first one again. A role that fell behind may claim one
    // day after another until it has caught up with its login days.
    const Reward reward = role.Roll(role.tables.GetGameConfig()->idMonthLoginRewardBegin + claimed++ % kSignInMonth);
    role.SendReward(actionGetMonthLoginReward, {.role = claimed}, reward);
}

// Claims the next step of a track that starts over every `cycle` counts, and gives its place in the cycle.
uint32_t ClaimNextStep(uint32_t& claimed, const std::vector<uint32_t>& steps, uint32_t cycle, uint32_t count) {
    // Guards the divisions below, which need at least one step.
    Require(!steps.empty(), "the track has no steps");
    const auto perCycle = static_cast<uint32_t>(steps.size());
    // With steps at 3 and 7, a cycle of 28 and three claims made, one full cycle is behind and the
    // next step is the second, so 28 + 7 = 35 counts are needed. The claim then returns 1 and
    // leaves the count at 4.
    Require(count >= claimed / perCycle * cycle + steps[claimed % perCycle], "the next step is not reached");
    return claimed++ % perCycle;
}

void ClaimLoginStep(Role& role, Request&) {
    const GameDataConfig& game = *role.tables.GetGameConfig();
    uint32_t& claimed = role.data.uAccumulateLoginDayRewardStep;
    const uint32_t step =
        ClaimNextStep(claimed, game.listAccumulateLoginRewardStep, kSignInMonth, role.data.uLoginDays);
    role.SendReward(actionGetAccumulateLoginReward, {.role = claimed},
                    role.Roll(game.idAccumulateLoginRewardBegin + step));
}

void ClaimShareStep(Role& role, Request&) {
    const GameDataConfig& game = *role.tables.GetGameConfig();
    const std::vector<uint32_t>& steps = game.listSharedRewardStep;
    uint32_t& claimed = role.data.uAccumulateSharedRewardStep;
    // The last step's own count is the length of the cycle. With steps at 1, 3 and 5, the fourth
    // claim needs 5 + 1 = 6 shares.
    const uint32_t step = ClaimNextStep(claimed, steps, At(steps, steps.size() - 1), role.data.uSharedTimes);
    role.SendReward(actionGetAccumulateSharedReward, {.role = claimed}, role.Roll(game.idSharedRewardBegin + step));
}

// The newcomers' events.

void RequireYoungerThan(const Role& role, uint32_t days) {
    // Counted in seconds from the role's creation, so an event ends at the hour the role was made
    // and not at midnight.
    RequireOrTell(role.world.Now() - role.data.uRoleCreateTime < days * Calendar::kSecondsPerDay,
                  "This event has ended.");
}

// The common end of the three claims below, which check their own conditions first. One index
// picks both the bit and the drop table, so the mask and the list must keep the same order. The
// answer repeats the request's action code, and its mask already includes the new claim.
void ClaimListed(Role& role, const Request& request, uint32_t& mask, const std::vector<uint32_t>& rewards) {
    ClaimBit(mask, request.d1);
    role.SendReward(request.code, {.role = request.d1, .d2 = mask}, role.Roll(At(rewards, request.d1)));
}

void ClaimLuxuryDay(Role& role, Request& request) {
    const MissionDataConfig& missions = *role.tables.GetMissionConfig();
    RequireYoungerThan(role, missions.uLordTrialMissionDayLimit);
    // Days count from 0 here, so the first login opens day 0.
    Require(request.d1 < role.data.uLoginDays, "that day has not come");
    ClaimListed(role, request, role.data.uLoginDayLuxuryRewardGotMask, missions.listLoginDaysLuxuryRewardDroptable);
}

void ClaimCastleMilestone(Role& role, Request& request) {
    const MissionDataConfig& missions = *role.tables.GetMissionConfig();
    RequireYoungerThan(role, missions.uCastleMassMissionDayLimit);
    Require(role.data.arrAchievementData[eATSummonEliteHeroAmount] >=
                At(missions.listCastleMassMissionConditionData, request.d1),
            "too few elite heroes");
    ClaimListed(role, request, role.data.uCastleMassRewardGotMask, missions.listCastleMassMissionRewardDroptbale);
}

void ClaimTrialStep(Role& role, Request& request) {
    const MissionDataConfig& missions = *role.tables.GetMissionConfig();
    RequireYoungerThan(role, missions.uLordTrialMissionDayLimit);
    // The score is only compared, not spent, so one score can open several steps.
    Require(role.Money(eMoneyTrialScore) >= At(missions._listLordTrialScoreStep, request.d1), "the score is too low");
    ClaimListed(role, request, role.data.uLordTrialStepChestRewardGotMask,
                missions._listLordTrialScoreStepRewardDroptable);
}

void ClaimTrialMission(Role& role, Request& request) {
    const MissionDataConfig& missions = *role.tables.GetMissionConfig();
    const uint32_t type = request.d1;
    const MissionData& mission = Found(missions.GetLordTrialMissionDataByType(type), "no such mission");
    RequireYoungerThan(role, missions.uLordTrialMissionDayLimit);
    Require(role.data.uLoginDays >= mission._uLoginDaysLimit, "that day has not come");
    Require(At(role.data.arrLordTrialMissionData, type) >= mission._tagData, "the mission is not done");
    // The masks hold 32 types each: type 40 is bit 8 of the second one.
    ClaimBit(At(role.data.arrLordTrialRewardGotMasks, type / kMaskBits), type % kMaskBits);
    role.SendReward(actionNewActivityGetLordTrialReward, {.role = type}, role.Roll(mission._idDroptable));
}

void ClaimActivityStep(Role& role, Request& request) {
    const MissionActivityData& step =
        Found(role.tables.GetMissionActivityConfig()->GetData(request.d1, request.d2), "no such step");
    RequireOrTell(step.isOpen(role.world.OpenWeeks()), "This event is closed this week.");
    // Steps of the one kind look at what the bag holds right now and take nothing away. The others
    // read a counter kept for their type.
    const uint32_t progress = step.uMAConditionType == MissionActivityData::kConditionHoldItems
                                  ? role.Bag().Count(step.uMAConditionId)
                                  : At(role.data.arrMissionActivityData, step.uType);
    Require(progress >= step.uMAConditionData, "the step is not reached");
    ClaimBit(At(role.data.arrMissionActivityRewardGotMask, step.uType), step.uStep);
    // The roll has to come before the check for space, because the number of items is unknown
    // until then.
    const Reward reward = role.Roll(step.idDroptableReward);
    RequireOrTell(reward.items.size() <= role.Bag().FreeSlots(), "Your backpack is too full for that reward.");
    role.SendReward(actionMissionActivityGetReward, {.d2 = step.uType, .d3 = step.uStep}, reward);
}

// The dice board.

void RollDie(Role& role, Request&) {
    const MissionActivityConfig& board = *role.tables.GetMissionActivityConfig();
    uint8_t& laps = role.data.ucDiceLoopTimes;
    uint8_t& square = role.data.ucDiceStep;
    Require(!board.vecDiceReward.empty(), "there is no board");
    // Picked before the lap count moves, so the throw that ends a lap is still paid from that
    // lap's board.
    const auto& prizes = board.vecDiceReward[laps % board.vecDiceReward.size()];
    role.Pay(board.idDiceItem, 1);
    const uint32_t roll = role.world.Between(1, kDieFaces);
    // The squares run from 0 to 25. From square 23 a 2 leads to 25, while anything from 3 to 6
    // lands on 0, for the surplus is dropped and not carried into the next lap.
    square = static_cast<uint8_t>(square + roll < kSquares ? square + roll : 0);
    // Stops at 255, since wrapping round to 0 would take away every lap made so far.
    if (square == 0 && laps < UINT8_MAX) ++laps;
    role.CountDaily(eDMTDice);
    role.CountWeekly(eWMTDiceTimes);

    const DataPairUint& prize = At(prizes, square);
    MSG_INFO_ACTION reply = role.Grant(actionDiceGo, {.role = roll, .d3 = laps, .d4 = square},
                                       Reward(role.world).Add(prize.uKey1, prize.uKey2));
    reply.uData2 = role.Money(eMoneyDiamond);
    role.Send(reply);
}

void ClaimLapStep(Role& role, Request& request) {
    const MissionActivityConfig& board = *role.tables.GetMissionActivityConfig();
    const uint32_t step = request.d1;
    Require(role.data.ucDiceLoopTimes >= At(board.vecDiceLoopStep, step), "too few laps");
    ClaimBit(role.data.uDiceLoopRewardMask, step);
    Reward reward(role.world);
    // Every step but the last rolls a drop table. The last pays the hero that ChooseLapHero left
    // in the upper half of the mask, so it cannot be claimed before a choice is made.
    if (step + 1 < board.vecDiceLoopStep.size()) {
        reward.Roll(At(board.vecDiceLoopRewardDroptable, step));
    } else {
        const uint32_t chosen = role.data.uDiceLoopRewardMask >> kHalfBits;
        Require(chosen != 0, "no hero is chosen");
        reward.Add(chosen);
    }
    role.SendReward(actionDiceLoopGetReward, {.role = step}, reward);
}

void BuyDice(Role& role, Request& request) {
    const MissionActivityConfig& board = *role.tables.GetMissionActivityConfig();
    // The upper bound also keeps the price multiplied below from growing without limit.
    Require(request.d1 > 0 && request.d1 <= kMostDiceAtOnce, "not a number of dice that is sold");
    RequireOrTell(role.Bag().FreeSlots() > 0, "Your backpack is too full for more dice.");
    role.Pay(eMoneyDiamond, board.uDiceDiamond * request.d1);
    role.SendReward(actionDiceBuy, {.role = role.Money(eMoneyDiamond)},
                    Reward(role.world).Add(board.idDiceItem, request.d1));
}

void ChooseLapHero(Role& role, Request& request) {
    const MissionActivityConfig& board = *role.tables.GetMissionActivityConfig();
    uint32_t& mask = role.data.uDiceLoopRewardMask;
    Require(std::ranges::count(board.vecDiceHeroItemLib, request.d1) > 0, "that hero is not on offer");
    // The choice may be changed freely until the last step is claimed, since that step reads it.
    Require(!HasBit(mask, static_cast<uint32_t>(board.vecDiceLoopStep.size()) - 1), "the hero has been claimed");
    // Keeps the claimed steps and replaces the hero: 0x00050003 with hero 9 becomes 0x00090003.
    // The hero's id must fit in 16 bits, and the steps in the lower 16.
    mask = (mask & kLowHalf) | request.d1 << kHalfBits;
    role.Send(actionDiceSelectHero, {.role = mask});
}

// Holidays.

// The holidays share the year out evenly. No message announces a new one, so it begins at the next login.
void KeepHoliday(Role& role) {
    const std::vector<HolidayCardData>& holidays = role.tables.GetHolidayConfig()->_listData;
    if (holidays.empty()) return;
    const DateTime today = DateOf(role.world.Now());
    // With four holidays, May gives 4 * 4 / 12 = 1, the second one. December gives 11 * 4 / 12 =
    // 3, so the index stays inside the list.
    const uint32_t type = holidays[(today.month - 1) * holidays.size() / kMonthsPerYear].uType;
    Json& year = role.State("holiday.year");
    // Writing the bare type clears the opened chests in the upper half. The year is compared as
    // well because a role that returns a year later may meet the same type, and its chests would
    // otherwise stay open.
    if ((role.data.uHolidayCardFlag & kLowHalf) != type || year.Integer() != today.year)
        role.data.uHolidayCardFlag = type;
    year = today.year;
}

void OpenHolidayChest(Role& role, Request& request) {
    const uint32_t type = role.data.uHolidayCardFlag & kLowHalf;
    const HolidayCardData& holiday = Found(role.tables.GetHolidayConfig()->GetData(type), "no holiday is being kept");
    const Reward reward = role.Roll(At(holiday.arrHolidayRewardSlot, request.d1));
    RequireOrTell(reward.items.size() <= role.Bag().FreeSlots(), "Your backpack is too full for that chest.");
    // Chest 2 is bit 18, clear of the type below it. The lookup above has already tied the index
    // to the holiday's slots.
    ClaimBit(role.data.uHolidayCardFlag, kHalfBits + request.d1);
    // This record outlives the reset in KeepHoliday. Several chests set the same bit, so it is set
    // plainly and not claimed.
    SetBit(At(role.data.arrHolidayCardCollectMask, type / kMaskBits), type % kMaskBits);
    role.SendReward(actionHolidayCard, {.role = request.d1}, reward);
}

}  // namespace

void RegisterActivityCentre(Rules& rules) {
    rules.actions.Add(actionLoginRewardSign, SignWeekDay);
    rules.actions.Add(actionGetMonthLoginReward, SignMonthDay);
    rules.actions.Add(actionGetAccumulateLoginReward, ClaimLoginStep);
    rules.actions.Add(actionGetAccumulateSharedReward, ClaimShareStep);
    rules.actions.Add(actionNewActivityGetLoginDayReward, ClaimLuxuryDay);
    rules.actions.Add(actionNewActivityGetCastleMassReward, ClaimCastleMilestone);
    rules.actions.Add(actionNewActivityGetLordTrialStepReward, ClaimTrialStep);
    rules.actions.Add(actionNewActivityGetLordTrialReward, ClaimTrialMission);
    rules.actions.Add(actionMissionActivityGetReward, ClaimActivityStep);
    rules.actions.Add(actionDiceGo, RollDie);
    rules.actions.Add(actionDiceLoopGetReward, ClaimLapStep);
    rules.actions.Add(actionDiceBuy, BuyDice);
    rules.actions.Add(actionDiceSelectHero, ChooseLapHero);
    rules.actions.Add(actionHolidayCard, OpenHolidayChest);
    rules.entering.Add(KeepHoliday);
}

}  // namespace tarnvale::sandbox
