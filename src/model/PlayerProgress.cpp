// The counters behind missions, achievements and tournaments. The server advances its own in the same way.
#include "core/kernel/GameKernel.h"
#include "data/DataManager.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MissionActivityConfig.h"
#include "data/tables/MissionDataConfig.h"
#include "engine/host/Calendar.h"
#include "model/Item.h"
#include "model/Player.h"
#include "model/PlayerBookkeeping.h"
#include "net/wire/SocialRecords.h"

namespace tarnvale {

using namespace bookkeeping;

namespace {

/// Campaign levels and tower floors below this one score nothing in the tournament.
constexpr uint32_t kFirstTournamentLevel = 100;
constexpr uint32_t kSunday = 0;
/// A trial mission with this unlock flag counts nothing before its login day.
constexpr uint32_t kCountsOnlyOnceUnlocked = 1;

// Two limits apply: the age of the role and the login days of the mission. A type without a row is
// closed.
bool IsTrialMissionOpen(const _stPlayerData& record, uint32_t type) {
    const MissionDataConfig& missions = *Tables()->GetMissionConfig();
    // Exactly at the limit still counts; one second later all trial missions are closed.
    if (ServerNow() - record.uRoleCreateTime > missions.uLordTrialMissionDayLimit * Calendar::kSecondsPerDay)
        return false;
    const MissionData* mission = missions.GetLordTrialMissionDataByType(type);
    // With a login limit of 3 and 2 login days, a mission with flag 1 is closed, while one with
    // another flag already counts.
    return mission &&
           (record.uLoginDays >= mission->_uLoginDaysLimit || mission->uUnlockEffectFlag != kCountsOnlyOnceUnlocked);
}

bool IsBeforeClosingHour() {
    const auto hour = static_cast<uint32_t>(Kernel()->GetServerDateTime().hour);
    // With a closing hour of 21, 20:59 still scores and 21:00 does not.
    return hour < Tables()->GetMissionActivityConfig()->uTournamentDayHour;
}

}  // namespace

// Keeps the highest value seen: 8 after 10 changes nothing, so progress cannot fall.
void Player::SetAchievementData(uint32_t type, uint32_t val) {
    auto& achievements = _playerdata->arrAchievementData;
    if (val > ValueAt(achievements, type)) StoreAt(achievements, type, val);
}

// The value overwrites the stored one and may lower it. `bForce` skips the age and login limits.
void Player::NewActivitySetLordTrialMissionData(uint32_t type, uint32_t val, bool bForce) {
    if (bForce || IsTrialMissionOpen(*_playerdata, type)) {
        StoreAt(_playerdata->arrLordTrialMissionData, type, val);
    }
}

void Player::AddMissionTime(uint32_t mt, uint32_t type, uint32_t val) {
    // `mt` picks the row and must be in range before the row is indexed.
    if (InRange(_playerdata->arrMissionData, mt)) AddAt(_playerdata->arrMissionData[mt], type, val);
}

void Player::MissionActivityAddMissionData(uint32_t type, uint32_t val) {
    AddAt(_playerdata->arrMissionActivityData, type, val);
}

// The tower and campaign rules each have a level limit; other rule types skip both. The closing
// hour applies to them all, every day.
void Player::AddPersonTournamentScores(_ePersonTournamentRuleType type, uint32_t nTimes) {
    const uint32_t towerFloor = _playerdata->arrActivityPassStep[eActivityTypeTower];
    if (type == ePTRTNormalTowerPassType && towerFloor < kFirstTournamentLevel) return;
    if (type == ePTRTCampaignPassType && GetMaxMapLev() < kFirstTournamentLevel) return;
    if (!IsBeforeClosingHour()) return;
    // Points are the rule's table value times the count: 2 times at 5 points adds 10.
    _playerdata->uTournamentScore +=
        nTimes * ValueAt(Tables()->GetMissionActivityConfig()->arrPersonTournamentScore, type);
}

void Player::AddGuildTournamentScores(_eGuildTournamentRuleType type, uint32_t nTimes) {
    _stGuildInfo* guild = Kernel()->GetGuildInfo();
    // The player's guild id and the loaded guild record are both required, since the score is kept
    // on the record.
    if (_playerdata->idGuild == 0 || !guild) return;
    // The closing hour matters on Sunday alone, while personal scores stop at that hour daily.
    if (Kernel()->GetWeekDay() == kSunday && !IsBeforeClosingHour()) return;
    guild->uTournamentSocres += nTimes * ValueAt(Tables()->GetMissionActivityConfig()->arrGuildTournamentScore, type);
}

// Each matching item in the backpack in use advances by the full `val`; it is not shared out among
// them. Items in the other backpack stay as they are.
void Player::AddRemainsRuneSKeyValue(_eRemainsRuneStrengthenConditionType type, int32_t val) {
    for (const auto& item : GetBackPackage()->_listItem) {
        const ItemData* row = item->GetData();
        // An item without a table row is skipped, as its condition type is unknown.
        if (row && row->isAdventureSpecailItem() && row->_nStrengthenCondition == static_cast<uint32_t>(type)) {
            item->_info->uUnionETimeOrSExpOrRAttrIdOrActiveTimes += static_cast<uint32_t>(val);
        }
    }
}

}  // namespace tarnvale
