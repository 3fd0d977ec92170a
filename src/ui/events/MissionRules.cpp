/*
 * Works out states, order and choices for the mission windows from the player's data and the
 * config tables, without changing either. The list functions collect rows and order them by the
 * StateOf overload for their type, while milestones, dispatch missions and fight activities follow
 * rules of their own.
 */
#include "ui/events/MissionRules.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/tables/AchievementDataConfig.h"
#include "data/tables/ActivityConfig.h"
#include "data/tables/CampaignLevelConfig.h"
#include "data/tables/MissionDataConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "data/tables/MolinMissionConfig.h"
#include "model/Molin.h"
#include "model/PlayerBookkeeping.h"
#include "net/wire/PlayerRecords.h"

namespace tarnvale {

using bookkeeping::HasBit;
using bookkeeping::ValueAt;

namespace {

constexpr size_t kMilestonesBehind = 2;
constexpr uint32_t kDispatchClaimed = 0xFFFFFFFF;

template <class Row>
std::vector<const Row*> ByState(const _stPlayerData& data, std::vector<const Row*> rows) {
    return InListOrder(std::move(rows), [&](const Row& row) { return StateOf(data, row); });
}

}  // namespace

uint32_t CounterOf(const _stPlayerData& data, const MissionData& mission) {
    return ValueAt(data.arrMissionData.at(mission._eMainType), mission._type);
}

TaskState StateOf(const _stPlayerData& data, const MissionData& mission) {
    // The counter is tested before the claim bit, so a row whose counter is below the goal is
    // unfinished even if its bit is set.
    if (CounterOf(data, mission) < mission._tagData) return TaskState::Unfinished;
    const bool claimed = HasBit(data.arrMissionScoreGotMask[mission._eMainType], mission._type);
    return claimed ? TaskState::Claimed : TaskState::Claimable;
}

TaskState StateOf(const _stPlayerData& data, const AchievementData& achievement) {
    const size_t stage = ValueAt(data.arrAchievementStep, achievement._uType);
    // The stage is the index of the next goal, so this check also bounds the index used below.
    // With goals 10, 20 and 50 and a count of 30, stage 1 is claimable and stage 2 unfinished.
    if (stage >= AchievementData::kSteps) return TaskState::Claimed;
    const bool reached = ValueAt(data.arrAchievementData, achievement._uType) >= achievement._arrData[stage];
    return reached ? TaskState::Claimable : TaskState::Unfinished;
}

std::vector<const MissionData*> ListMissions(const _stPlayerData& data, _eMissionMainType period) {
    const MissionDataConfig& table = *Tables()->GetMissionConfig();
    std::vector<const MissionData*> rows;
    for (size_t i = 0; i < table.GetMissionAmount(period); ++i) rows.push_back(table.GetMissionDataByIndex(period, i));
    return ByState(data, std::move(rows));
}

std::vector<const AchievementData*> ListAchievements(const _stPlayerData& data) {
    std::vector<const AchievementData*> rows;
    for (const AchievementData& row : Tables()->GetAchievementConfig()->_listData) rows.push_back(&row);
    return ByState(data, std::move(rows));
}

MilestoneView::MilestoneView(const CampaignLevelConfig& table, uint32_t campaignLevel, size_t claimed) {
    for (size_t i = 0; i < table._listCampaignLevelRewaard.size() && !showcase; ++i) {
        const bool reached = campaignLevel >= table._listCampaignLevelRewaard[i].uKey1;
        // The first row that is unreached or unclaimed places the view, which starts up to two
        // rows earlier. With goals 10 to 50 in tens, level 35 and 3 claimed, row 3 is unreached
        // and the view starts at row 1; with 2 claimed, row 2 is claimable and it starts at 0.
        if (!first && (!reached || i >= claimed)) {
            first = i - std::min(i, kMilestonesBehind);
            claimable = reached;
        }
        // An unreached row has set the first one by now, so the loop can end here without losing
        // it.
        if (!reached && ValueAt(table._listCampaignLevelRewardGoodFlag, i) != 0) showcase = i;
    }
}

DispatchState DispatchStateOf(uint32_t finishTime, uint32_t now) {
    // This has to come first: taken as a time, the mark would lie ahead of now and read as
    // running.
    if (finishTime == kDispatchClaimed) return DispatchState::Claimed;
    if (finishTime == 0) return DispatchState::Free;
    return now < finishTime ? DispatchState::Running : DispatchState::Done;
}

uint32_t QuickFinishPrice(float diamondsPerSecond, uint32_t secondsLeft) {
    return std::max(FloatToUInt(diamondsPerSecond * static_cast<float>(secondsLeft)), 1u);
}

bool FitsDispatchSlot(const MolinMissionData& mission, size_t slot, const Molin& hero) {
    const uint32_t race = mission.arrRaceCondition[slot];
    return (race == MolinMissionData::kAnyRace || race == static_cast<uint32_t>(hero.GetData()->uRace)) &&
           hero.GetStepLev() >= mission.arrQualityCondition[slot];
}

std::vector<uint32_t> ChooseDispatchTeam(const MolinMissionData& mission, std::vector<Molin*> heroes) {
    // The list is a copy, so sorting and erasing leave the caller's alone. With heroes at 3, 1 and
    // 2 of a fitting race, a slot that asks for 2 takes the one at 2, and a next slot that asks
    // for 1 takes the one at 1.
    std::ranges::stable_sort(heroes, {}, &Molin::GetStepLev);
    std::vector<uint32_t> team;
    for (size_t slot = 0; slot < mission.uMolinAmount && slot < mission.arrRaceCondition.size(); ++slot) {
        const auto chosen = std::ranges::find_if(heroes, [&](const Molin* hero) {
            return hero->GetData()->ucHeroFlag == 1 && FitsDispatchSlot(mission, slot, *hero);
        });
        if (chosen == heroes.end()) return {};
        team.push_back((*chosen)->GetId());
        // Keeps one hero from filling two slots, and leaves the rest sorted.
        heroes.erase(chosen);
    }
    return team;
}

const ActivityData* BaseRowOf(uint32_t activity) {
    return Tables()->GetActivityConfig()->GetData(activity, 1);
}

uint32_t TriesLeft(const _stPlayerData& data, const ActivityData& row) {
    const uint32_t used = ValueAt(data.arrActivityTodayTimes, row.eActivityType);
    // With a limit of 3, 5 used tries leave 0 rather than a wrapped number.
    return row.uPerdayLimitTimes - std::min(used, row.uPerdayLimitTimes);
}

}  // namespace tarnvale
