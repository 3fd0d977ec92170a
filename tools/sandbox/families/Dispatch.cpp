// The five missions that heroes are sent away on.
#include "data/tables/MolinMissionConfig.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {
namespace {

// A mission's finish time before heroes are sent, and from its reward until the day turns.
constexpr uint32_t kFree = 0;
// As a finish time, the largest value can't be confused with a real one. It keeps the mission out
// of new draws until Renew frees it.
constexpr uint32_t kClaimed = 0xFFFFFFFF;
// It has the value of kClaimed but another place: it goes in the role word of the mission list,
// where Refresh puts the diamonds left.
constexpr uint32_t kDailyRenewal = 0xFFFFFFFF;
constexpr uint32_t kMostStars = 6;
constexpr uint32_t kWeightPerStar = 100;

const MolinMissionData& RowOf(const Role& role, const _stMolinMission& mission) {
    return Found(role.tables.GetMolinMissionConfig()->GetData(mission.idMission), "no such mission");
}

// Compares the description and not the id, so two rows with the same text count as one errand. It
// looks at every slot, including the one being redrawn, so the errand just replaced is unlikely to
// return as well.
bool IsPosted(const Role& role, const MolinMissionData& errand) {
    return std::ranges::any_of(role.data.arrMolinMission, [&](const _stMolinMission& mission) {
        const MolinMissionData* row = role.tables.GetMolinMissionConfig()->GetData(mission.idMission);
        return row && row->gtDesc.GetText() == errand.gtDesc.GetText();
    });
}

// The more stars, the rarer; an errand is hardly ever on the board twice.
void DrawFreeMissions(Role& role) {
    const auto weight = [&](const MolinMissionData& row) {
        // One star weighs 100 * (7 - 1) = 600 and six stars 100. The min keeps a row with more
        // stars from wrapping below zero. A posted errand weighs 1 and not 0, so it can still be
        // drawn when little else is left.
        return IsPosted(role, row) ? 1 : kWeightPerStar * (kMostStars + 1 - std::min(row.uStar, kMostStars));
    };
    for (_stMolinMission& mission : role.data.arrMolinMission) {
        // Missions under way or already rewarded keep their place. Each draw sees the slots filled
        // before it, which is how the weights avoid repeats on the new board.
        if (mission.uMissionFinishTime != kFree) continue;
        const MolinMissionData* row = role.world.PickWeighted(role.tables.GetMolinMissionConfig()->_listData, weight);
        mission.idMission = static_cast<uint8_t>(row ? row->id : 0);
    }
}

void SendMissions(const Role& role, uint32_t roleWord) {
    const auto id = [&](size_t slot) { return role.data.arrMolinMission[slot].idMission; };
    role.Send(actionMolinMissionReflash, {roleWord, id(0), id(1), id(2), id(3), id(4)});
}

void Refresh(Role& role, Request&) {
    Require(role.IsOpen(eSLockHeroMisson), "dispatch is locked");
    // Checked before paying, since a refresh with no free slot would cost diamonds and change
    // nothing.
    Require(std::ranges::count(role.data.arrMolinMission, kFree, &_stMolinMission::uMissionFinishTime) > 0,
            "no mission is free");
    role.Pay(eMoneyDiamond, AtOrLast(role.tables.GetMolinMissionConfig()->listReflashCost,
                                     role.data.usTodayMolinMissionReflashTimes++));
    DrawFreeMissions(role);
    SendMissions(role, role.Money(eMoneyDiamond));
}

void Renew(Role& role, const DayChange&) {
    for (_stMolinMission& mission : role.data.arrMolinMission) {
        // Freed before the draw, so that the same call fills these slots again. Missions that are
        // still out, or back but not yet rewarded, carry over into the new day.
        if (mission.uMissionFinishTime == kClaimed) mission.uMissionFinishTime = kFree;
    }
    DrawFreeMissions(role);
    SendMissions(role, kDailyRenewal);
}

bool IsAway(const Role& role, uint32_t idHero) {
    return std::ranges::any_of(role.data.arrMolinMission, [&](const _stMolinMission& mission) {
        // Free missions are passed over, because their hero list can still hold those who were
        // sent last.
        return mission.uMissionFinishTime != kFree && std::ranges::count(mission.arrMolinId, idHero) > 0;
    });
}

// The conditions belong to the slot, so the order in which the heroes are sent matters.
bool Fits(const Role& role, const _stMolinInfo& hero, const MolinMissionData& row, size_t slot) {
    const MolinData& kind = Found(role.tables.GetMolinConfig()->GetData(hero.idMolin), "no such kind of hero");
    const uint32_t race = row.arrRaceCondition[slot];
    return (race == MolinMissionData::kAnyRace || race == static_cast<uint32_t>(kind.uRace)) &&
           hero.ucStepLev >= row.arrQualityCondition[slot];
}

void Assign(Role& role, Request& request) {
    _stMolinMission& mission = At(role.data.arrMolinMission, request.d1);
    const MolinMissionData& row = RowOf(role, mission);
    Require(role.IsOpen(eSLockHeroMisson) && mission.uMissionFinishTime == kFree, "the mission is not free");
    // Set before the heroes are checked, so that IsAway also sees this mission: a hero named twice
    // is then found in the first slot and refused for the second.
    mission.uMissionFinishTime = role.world.Now() + row.uMissionTime;
    // The old team has to go first, or its heroes would count as away now that the mission is no
    // longer free. It also leaves 0 in the slots that the mission does not use.
    mission.arrMolinId = {};
    const std::array team{request.d2, request.d3, request.d4};
    for (size_t slot = 0; slot < row.uMolinAmount; ++slot) {
        const _stMolinInfo& hero = role.Hero(At(team, slot));
        Require(!IsAway(role, hero.id) && Fits(role, hero, row, slot), "that hero cannot go");
        mission.arrMolinId[slot] = hero.id;
    }
    const auto& sent = mission.arrMolinId;
    role.Send(actionMolinMissionAssign,
              {request.d1, sent[0], sent[1], sent[2], mission.uMissionFinishTime, role.Money(eMoneyDiamond)});
}

void Finish(Role& role, Request& request) {
    _stMolinMission& mission = At(role.data.arrMolinMission, request.d1);
    const MolinMissionData& row = RowOf(role, mission);
    // The old time decides all that follows, and the mark left in its place bars a second reward.
    const uint32_t end = std::exchange(mission.uMissionFinishTime, kClaimed);
    Require(end != kFree && end != kClaimed, "nobody is on that mission");
    uint32_t price = 0;
    if (role.world.Now() < end) {
        // A second data word other than 0 is the player's consent to pay for an early return.
        Require(request.d2 != 0, "the heroes are not back yet");
        const float perSecond = role.tables.GetMolinMissionConfig()->fQuickDiamondCostPerSecond;
        // With 600 seconds left and 0.01 diamonds a second the price is 6; a few last seconds
        // still cost 1.
        price = std::max(FloatToUInt(perSecond * static_cast<float>(end - role.world.Now())), 1u);
        role.Pay(eMoneyDiamond, price);
    }
    role.CountAchievement(eATHeroMissionFinishTime);
    role.CountTrials({eLTMTHeroMissionTimes34, eLTMTHeroMissionTimes44});
    role.CountActivity(eMATWeek, row.uStar);
    role.SendReward(actionMolinMissionFinish, {.role = request.d1, .d2 = row.id, .d3 = kClaimed, .d4 = price},
                    role.Roll(row.idRewardDroptable));
}

}  // namespace

void RegisterDispatch(Rules& rules) {
    rules.actions.Add(actionMolinMissionReflash, Refresh);
    rules.actions.Add(actionMolinMissionAssign, Assign);
    rules.actions.Add(actionMolinMissionFinish, Finish);
    // A new role gets its first board at once; after that Renew refills it each day.
    rules.newRole.Add(DrawFreeMissions);
    rules.newDay.Add(Renew);
}

}  // namespace tarnvale::sandbox
