// The player's line missions, mission scores, timed activities and holiday stamps.
#include <bit>
#include <utility>

#include "core/screens/Screens.h"
#include "data/DataManager.h"
#include "data/tables/HolidayCardDataConfig.h"
#include "data/tables/MissionActivityConfig.h"
#include "data/tables/MissionDataConfig.h"
#include "model/Player.h"
#include "model/PlayerBookkeeping.h"

namespace tarnvale {

using namespace bookkeeping;

namespace {

/// The holiday chest that buying the holiday's pack opens.
constexpr uint32_t kHolidayPackChest = 3;
/// A step of a timed activity that asks for its counter to reach a value.
constexpr uint32_t kConditionCounter = 1;

// Returns null when the table has no row for the id, so callers must test the result before
// reading it.
const MissionData* LineMissionRow(uint32_t id) {
    return Tables()->GetMissionConfig()->GetLineMissionData(id);
}

// The main line keeps no counter of its own. Its progress is worked out afresh from the backpacks,
// the map level or the function mask, and a mission type not listed here stays at 0.
uint32_t MainLineProgress(const Player& player, const MissionData& mission) {
    switch (mission._type) {
        case eMLMTItemHas:
        case eMLMTItemConsume:
            // Both backpacks count together: 3 in the normal one and 4 in the adventure one give
            // 7, which meets a requirement of 5.
            return player._arrBackpack[eBackpackTypeNormal]->QueryItemAmount(mission._data) +
                   player._arrBackpack[eBackpackTypeAdventure]->QueryItemAmount(mission._data);
        case eMLMTPassMapLevel: return player.GetMaxMapLev();
        case eMLMTOpenFunc: return HasBit(player._playerdata->arrFunctionOpenMask[0], mission._data) ? 1 : 0;
        default: return 0;
    }
}

}  // namespace

// Moves the line to the mission after `step` without testing whether that step was complete;
// IsLineMissionCanFinish does that test.
void Player::LineMissionOnFinish(uint32_t type, uint32_t step) {
    if (type >= eLMTMax) return;
    // The row must be fetched before the step is stored. After that, the same lookup would return
    // the next mission and the wrong items would be taken.
    const MissionData* mission = LineMissionRow(GetCurrentLineMissionId(type));
    if (type == eLMTMainLine && mission && mission->_type == eMLMTItemConsume) {
        // The server takes the full amount from each backpack.
        for (const auto& backpack : _arrBackpack) backpack->TakeItem(mission->_data, mission->_tagData);
    }
    // The stored value is the mission now in progress, not the last one finished: finishing step 7
    // stores 8.
    StoreAt(_playerdata->arrLineMission, type, step + 1);
    _playerdata->arrLineMissionData[type] = 0;
    Screens().MainMission().OnMissionFinish();
}

// Lines other than the main one read their stored counter, while the main line is computed from
// what the player has now.
uint32_t Player::GetLineMissionValue(uint32_t type) const {
    if (type != eLMTMainLine) return ValueAt(_playerdata->arrLineMissionData, type);
    const MissionData* mission = LineMissionRow(GetCurrentLineMissionId(type));
    return mission ? MainLineProgress(*this, *mission) : 0;
}

// The requirement comes from `idM`, but main line progress is measured for the current mission, so
// the answer is about `idM` only when it is the current id.
bool Player::IsLineMissionCanFinish(uint32_t type, uint32_t idM) const {
    const MissionData* mission = LineMissionRow(idM);
    return type < eLMTMax && mission && GetLineMissionValue(type) >= mission->_tagData;
}

uint32_t Player::GetCurrentLineMissionId(uint32_t type) const {
    return ValueAt(_playerdata->arrLineMission, type);
}

// The mask and total replace the stored values, while the luxury score and guild contribution are
// added on top. An `mt` out of range drops the whole call, rewards included.
void Player::OnMissionGetScore(uint32_t mt, uint32_t, uint32_t uMissionScoreGotMask, uint32_t uTotalScores,
                               uint32_t uScoresAdd, uint32_t uLuxuryScore) {
    if (!InRange(_playerdata->arrMissionScores, mt)) return;
    _playerdata->arrMissionScoreGotMask[mt] = uMissionScoreGotMask;
    // The old total is kept because the effect needs both ends, for example 20 and 30 when 10
    // points were gained.
    const uint32_t scoresBefore = std::exchange(_playerdata->arrMissionScores[mt], uTotalScores);
    Earn(*this, eMoneyLuxuryPass, uLuxuryScore);
    Screens().MissionAchievement().ShowDayMissionScoreEffect(scoresBefore, uTotalScores);

    if (mt == eMMTNormal) {
        AddPersonTournamentScores(ePTRTDayMissionType, 1);
        // All four trials receive the same running total, not the points just gained.
        SetTrials(*this,
                  {eLTMTDayMissionScore13, eLTMTDayMissionScore20, eLTMTDayMissionScore30, eLTMTDayMissionScore40},
                  uTotalScores);
    } else {
        AddGuildTournamentScores(eGTRTGuildWeekMissionType, 1);
    }
    AddGuildContribution(*this, uScoresAdd);
}

void Player::MissionActivitySetMissionData(uint32_t type, uint32_t udata) {
    StoreAt(_playerdata->arrMissionActivityData, type, udata);
}

// Each step owns one bit, so claiming a step twice leaves the mask as it was.
void Player::MissionActivityGetReward(uint32_t type, uint32_t step) {
    auto& claimed = _playerdata->arrMissionActivityRewardGotMask;
    if (InRange(claimed, type)) claimed[type] |= Bit(step);
}

// A step without a row, an activity out of range and an unknown condition type all count as not
// finished.
bool Player::MissionActivityCanFinish(uint32_t type, uint32_t step) const {
    const auto& progress = _playerdata->arrMissionActivityData;
    const MissionActivityData* row = Tables()->GetMissionActivityConfig()->GetData(type, step);
    if (!row || !InRange(progress, type)) return false;
    if (row->uMAConditionType == kConditionCounter) return progress[type] >= row->uMAConditionData;
    // Only the backpack in use is searched, so the answer can change when the player enters or
    // leaves a copymap.
    return row->uMAConditionType == MissionActivityData::kConditionHoldItems &&
           GetBackPackage()->QueryItemAmount(row->uMAConditionId) >= row->uMAConditionData;
}

// The mask replaces the stored one as a whole; bits missing from it are cleared.
void Player::NewActivityGetLoginDayReward(uint32_t, uint32_t mask) {
    _playerdata->uLoginDayLuxuryRewardGotMask = mask;
}

void Player::NewActivityGetCastleMassReward(uint32_t, uint32_t mask) {
    _playerdata->uCastleMassRewardGotMask = mask;
}

void Player::NewActivityGetLordTrialStepReward(uint32_t, uint32_t mask) {
    _playerdata->uLordTrialStepChestRewardGotMask = mask;
}

void Player::NewActivityGetLordTrialMissionReward(uint32_t type) {
    SetWideBit(_playerdata->arrLordTrialRewardGotMasks, type);
}

// Reads the bit that NewActivityGetLordTrialMissionReward sets, so true means the reward was
// taken, not merely that the goal was reached.
bool Player::NewActivityIsLordTrialMissionFinish(uint32_t type) const {
    return HasWideBit(_playerdata->arrLordTrialRewardGotMasks, type);
}

// One field holds two values: the low half is the active holiday type and the high half has one
// bit for each opened chest. With type 2 and chest 0 open, opening slot 1 turns the high half from
// 1 into 3 and leaves the low half at 2.
void Player::OnGetHolidayCard(uint32_t idxSlot, uint32_t idMarket) {
    const uint32_t type = HolidayStampGetCurrentActiveType();
    const auto* card = Tables()->GetHolidayConfig()->GetData(type);
    // The type must fit the collect mask, whose size is its word count times the bits in a word.
    // Leaving here changes nothing.
    if (!card || type >= _playerdata->arrHolidayCardCollectMask.size() * kMaskBits) return;
    uint32_t chests = HighHalf(_playerdata->uHolidayCardFlag);
    if (idMarket == 0) {
        chests |= Bit(idxSlot);
    } else if (idMarket == card->idHolidayPack) {
        chests |= Bit(kHolidayPackChest);
    }
    // The stamp is collected whichever branch ran, even if `idMarket` matched neither case and no
    // chest bit was added.
    SetWideBit(_playerdata->arrHolidayCardCollectMask, type);
    _playerdata->uHolidayCardFlag = JoinHalves(chests, type);
}

bool Player::HolidayStampHasCollect(uint32_t uType) const {
    return HasWideBit(_playerdata->arrHolidayCardCollectMask, uType);
}

uint32_t Player::HolidayStampGetCurrentActiveType() const {
    return LowHalf(_playerdata->uHolidayCardFlag);
}

// Chests of a holiday that is not the active one are reported as already taken; the stored chest
// bits describe the active type alone.
bool Player::HolidayStampCurrentChestGot(uint32_t uType, uint32_t idx) const {
    return uType != HolidayStampGetCurrentActiveType() || HasBit(HighHalf(_playerdata->uHolidayCardFlag), idx);
}

uint32_t Player::HolidayStampCollectAmount() const {
    const auto& collected = _playerdata->arrHolidayCardCollectMask;
    // Each set bit is one collected type, so words 0b101 and 0b1 give 3.
    return static_cast<uint32_t>(std::popcount(collected[0]) + std::popcount(collected[1]));
}

}  // namespace tarnvale
