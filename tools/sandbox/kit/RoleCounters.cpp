/*
 * Moves a role's progress counters, each kind under its own condition. Achievements only rise,
 * trial missions must be running, and tournament points depend on level, weekday and hour. The two
 * counting functions work out a new total and pass it to RaiseAchievement or SetTrials, so those
 * conditions stay in one place. Personal points go into the role's record, while guild points are
 * handed to a hook.
 */
#include "data/tables/MissionActivityConfig.h"
#include "data/tables/MissionDataConfig.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {

// Campaign and tower wins score only from this level on.
constexpr uint32_t kTournamentLevel = 100;
constexpr int32_t kSunday = 0;

// Open while the current hour is below the table's hour: with 22, a win at 21:59 counts and one at
// 22:00 does not.
static bool TournamentDayIsOpen(const Role& role) {
    return static_cast<uint32_t>(DateOf(role.world.Now()).hour) <
           role.tables.GetMissionActivityConfig()->uTournamentDayHour;
}

void Role::RaiseAchievement(_eAchievementType type, uint32_t value) {
    uint32_t& progress = data.arrAchievementData.at(type);
    // A lower value leaves the counter alone: with 7 stored, 5 changes nothing and 9 makes it 9.
    progress = std::max(progress, value);
}

void Role::CountAchievement(_eAchievementType type, uint32_t amount) {
    RaiseAchievement(type, data.arrAchievementData.at(type) + amount);
}

bool Role::TrialIsRunning(_eTrialMissionType type) const {
    const MissionDataConfig& missions = *tables.GetMissionConfig();
    // The limit runs in seconds from the role's creation, not in calendar days.
    if (world.Now() - data.uRoleCreateTime > missions.uLordTrialMissionDayLimit * Calendar::kSecondsPerDay)
        return false;
    const MissionData* mission = missions.GetLordTrialMissionDataByType(type);
    // A type without a table row never runs. The login-day limit binds only when uUnlockEffectFlag
    // is 1: with a limit of 3, a role on login day 2 then has to wait.
    return mission && (data.uLoginDays >= mission->_uLoginDaysLimit || mission->uUnlockEffectFlag != 1);
}

void Role::SetTrials(std::initializer_list<_eTrialMissionType> types, uint32_t value) {
    for (const _eTrialMissionType type : types) {
        if (TrialIsRunning(type)) data.arrLordTrialMissionData.at(type) = value;
    }
}

void Role::CountTrials(std::initializer_list<_eTrialMissionType> types, uint32_t amount) {
    // One type at a time, because SetTrials writes the same value to every type it is given and
    // these totals differ.
    for (const _eTrialMissionType type : types) SetTrials({type}, data.arrLordTrialMissionData.at(type) + amount);
}

void Role::ScoreTournament(_ePersonTournamentRuleType rule, uint32_t times) {
    if (rule == ePTRTNormalTowerPassType && data.arrActivityPassStep[eActivityTypeTower] < kTournamentLevel) return;
    if (rule == ePTRTCampaignPassType && data.uCampaignLevel < kTournamentLevel) return;
    if (TournamentDayIsOpen(*this))
        data.uTournamentScore += times * tables.GetMissionActivityConfig()->arrPersonTournamentScore.at(rule);
}

void Role::ScoreGuildTournament(_eGuildTournamentRuleType rule, uint32_t times) {
    // A role without a guild scores nothing. The closing hour applies on Sundays only; on other
    // days guild points count all day.
    if (data.idGuild == 0 || (DateOf(world.Now()).DayOfWeek() == kSunday && !TournamentDayIsOpen(*this))) return;
    world.rules.guildTournamentScored.Run(*this,
                                          times * tables.GetMissionActivityConfig()->arrGuildTournamentScore.at(rule));
}

void Role::GrowRemains(_eRemainsRuneStrengthenConditionType condition, int32_t amount) {
    // Bag is the dungeon's backpack while the role is in one, so items left at home do not grow
    // then.
    for (const auto& entry : Bag().entries) {
        const ItemData* row = tables.GetItemConfig()->GetItemData(entry->idData);
        if (row && row->isAdventureSpecailItem() && row->_nStrengthenCondition == static_cast<uint32_t>(condition))
            entry->uUnionETimeOrSExpOrRAttrIdOrActiveTimes += amount;
    }
}

}  // namespace tarnvale::sandbox
