// What the start and the outcome of a fight do to the player's record.
#include <algorithm>
#include <utility>

#include "core/base/GobalFun.h"
#include "core/screens/Screens.h"
#include "data/DataManager.h"
#include "data/tables/ActivityConfig.h"
#include "data/tables/CampaignLevelConfig.h"
#include "data/tables/IdleConfig.h"
#include "data/tables/MissionActivityConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "data/tables/RobotConfig.h"
#include "data/tables/VipConfig.h"
#include "model/Molin.h"
#include "model/Player.h"
#include "model/PlayerBookkeeping.h"
#include "net/session/Network.h"
#include "net/wire/ActionFlag.h"

namespace tarnvale {

using namespace bookkeeping;

namespace {

constexpr float kMinutesPerHour = 60;

// A missing row means that the activity has no such step, which is also how the end of the
// expedition is recognised.
bool HasStage(_eActivityType activity, uint32_t level) {
    return Tables()->GetActivityConfig()->GetData(activity, level) != nullptr;
}

// Free attempts go first, then tickets. With 3 free times, the first three fights of the day raise
// the counter and the fourth takes a ticket. With neither left nothing is taken, and the ticket
// count cannot wrap below 0. Without VIP data, tickets are used at once.
void UseArenaAttempt(Player& player) {
    _stPlayerData& record = *player._playerdata;
    const VipData* vip = player.GetVipData();
    if (vip && record.arrActivityTodayTimes[eActivityTypePVP] < vip->_uPvpFreeTimes) {
        ++record.arrActivityTodayTimes[eActivityTypePVP];
    } else if (record.uPvpTickets > 0) {
        --record.uPvpTickets;
    }
}

// True only if coins and essence both differ between the two levels. A level beyond the end of a
// list counts as no change.
bool DoBothIdleRatesChange(uint32_t fromLevel, uint32_t toLevel) {
    const auto changes = [&](const auto& perMinute) {
        return InRange(perMinute, fromLevel) && InRange(perMinute, toLevel) &&
               perMinute[fromLevel] * kMinutesPerHour != perMinute[toLevel] * kMinutesPerHour;
    };
    const IdleConfig& idle = *Tables()->GetIdleConfig();
    return changes(idle.listIdleCoinPerMinEveryMapLevels) && changes(idle.listIdleEssencePerMinEveryMapLevels);
}

void SettleCampaign(Player& player, uint32_t level, bool won) {
    _stPlayerData& record = *player._playerdata;
    // The use is spent on a defeat as well, hence before the check for a win.
    if (record.usSpeedBowLeaveTimes > 0) --record.usSpeedBowLeaveTimes;
    const CampaignLevelConfig& campaign = *Tables()->GetCampaignLevelConfig();
    // A defeat, or a level unknown to the table, leaves the campaign progress untouched.
    if (!won || !campaign.GetLevelData(level)) return;

    record.uMyFlag |= Bit(ePerdaySuperBow);
    // The old level is kept because the idle rates are compared across the step further down,
    // after the record already holds the new one.
    const uint32_t levelBefore = std::exchange(record.uCampaignLevel, level);
    CountDaily(player, eDMTCampaignPass);
    CountWeekly(player, eWMTCampaignPass);
    player.SetAchievementData(eATCampaign, level);
    CountTrials(player, {eLTMTCampaignLevel7, eLTMTCampaignLevel11, eLTMTCampaignLevel21, eLTMTCampaignLevel31,
                         eLTMTCampaignLevel41});
    player.AddPersonTournamentScores(ePTRTCampaignPassType, 1);
    player.OnCampaignLevelReach(level);
    // Reaching the last level shows no tip.
    if (level < campaign._uMaxLevel && DoBothIdleRatesChange(levelBefore, level)) {
        Screens().World().SetIdleRewardUpTip(level);
        Screens().World().CheckShowLevelUpgradeTipOrFunUnlcokTip();
    }
}

/// Sends the defence team again, so that the server's copy has the heroes' present strength.
void RegisterDefenceTeam(const _stPlayerData& record) {
    const auto id = [&](size_t position) { return record.arrPVPTeamInfo[position]->id; };
    Net()->Request_Action(actionPvpSetProtectTeam, id(0), id(1), id(2), id(3), id(4),
                          record.ucGodEquqiupmentPvpInstall);
}

// Rank and score are taken from the reply as they are, while the best score can only rise.
// Missions and achievements count the fight whether won or lost.
void SettleArena(Player& player, uint32_t rank, uint32_t score, bool won) {
    _stPlayerData& record = *player._playerdata;
    record.usPVPRank = static_cast<uint16_t>(rank);
    record.uPVPScore = score;
    record.uPVPScoreMax = std::max(record.uPVPScoreMax, score);
    // A lower rank is better, and 0 means none yet. With a best of 120, a win at rank 95 stores
    // 95, and a win at 130 changes nothing. The score achievement is updated only together with a
    // better rank.
    if (won && (record.usPVPRankMax == 0 || record.usPVPRank < record.usPVPRankMax)) {
        record.usPVPRankMax = record.usPVPRank;
        player.SetAchievementData(eATPvpScores, score);
    }
    CountDaily(player, eDMTPVP);
    CountWeekly(player, eWMTPVPTimes);
    CountAchievement(player, eATPvpTimes);
    CountTrials(player, {eLTMTPVPTimes15, eLTMTPVPTimes35, eLTMTPVPTimes45});
    RegisterDefenceTeam(record);

    const MissionActivityConfig& honour = *Tables()->GetMissionActivityConfig();
    player.MissionActivityAddMissionData(eMATPvpHonor,
                                         won ? honour.uPvpActivityWinScores : honour.uPvpActivityLoseScores);
}

void CountExpedition(Player& player, uint32_t passStep, bool won) {
    // `passStep` already includes this fight, so a missing next step means the round is complete:
    // if the table ends at step 15, a win there looks for step 16 and finds none.
    if (!HasStage(eActivityTypeExpedition, passStep + 1)) CountWeekly(player, eWMTExpeditionLoop);
    if (won) CountAchievement(player, eATExpedition);
    CountDaily(player, eDMTExpedition);
    CountTrials(player, {eLTMTExpeditionTimes42});
}

void CountTowerWin(Player& player, _eActivityType tower, uint32_t floor) {
    CountDaily(player, eDMTTowerPass);
    // The five tower achievements are in the order of the five towers.
    player.SetAchievementData(eATTowerLevel + (tower - eActivityTypeTower), floor);
    if (tower == eActivityTypeTower) {
        CountWeekly(player, eWMTTowerNormalPass);
        CountTrials(player,
                    {eLTMTowerNormalTimes5, eLTMTTowerNormalTime16, eLTMTTowerNormalTime22, eLTMTTowerNormalTime32});
        player.AddPersonTournamentScores(ePTRTNormalTowerPassType, 1);
    } else {
        CountWeekly(player, eWMTTowerAnyRacePass);
        player.AddPersonTournamentScores(ePTRTRaceTowerPassType, 1);
    }
}

/// Settles an activity that is passed step by step.
void SettleStage(Player& player, _eActivityType activity, uint32_t step, bool won) {
    // Indexed without a check here; `ChallengeFinish` has already made sure that the activity is
    // in range.
    auto& passStep = player._playerdata->arrActivityPassStep[activity];
    // Progress only moves up: with step 12 passed, a win at 9 leaves 12. This must come before the
    // counting below, which reads the updated value.
    if (won && step > passStep) passStep = static_cast<uint16_t>(step);

    // The expedition is counted after a defeat too, the other activities only after a win.
    if (activity == eActivityTypeExpedition) {
        CountExpedition(player, passStep, won);
    } else if (won && activity >= eActivityTypeMijingI && activity <= eActivityTypeChonglinQiyuIII) {
        CountWeekly(player, eWMTLoseActivityTimes);
    } else if (won && activity >= eActivityTypeTower && activity <= eActivityTypeTowerGod) {
        CountTowerWin(player, activity, passStep);
    }
}

// Grants the honour once per hero, so two humans in the team add it twice to the human activity.
// An activity beyond the table's list gives 0, and heroes of a race outside the range are passed
// over.
void GrantRaceHonour(Player& player, _eActivityType activity) {
    const uint32_t honour = ValueAt(Tables()->GetMissionActivityConfig()->arrRaceActivityWin, activity);
    for (const Molin* hero : SavedTeam(player, activity)) {
        const uint32_t race = hero->GetData()->uRace;
        if (race >= eRaceHuman && race <= eRaceGod) {
            player.MissionActivityAddMissionData(eMATHonorRaceHuman + (race - eRaceHuman), honour);
        }
    }
}

void Settle(Player& player, _eActivityType activity, uint32_t uData, bool won, uint32_t rank, uint32_t score) {
    // The team is marked as having fought whether it won or lost. The marks go with the next day,
    // or with the season for the double tower.
    for (Molin* hero : SavedTeam(player, activity)) hero->_info->uMask |= Bit(activity);
    if (activity == eActivityTypeCampaign) {
        SettleCampaign(player, uData, won);
    } else if (activity == eActivityTypePVP) {
        SettleArena(player, rank, score, won);
    } else if (activity >= eActivityTypePeakPVPI && activity <= eActivityTypePeakPVPIII) {
        player._playerdata->usPeakPvpRank = static_cast<uint16_t>(score);  // here the last word is the rank
    } else {
        SettleStage(player, activity, uData, won);
    }
    if (won) GrantRaceHonour(player, activity);
}

}  // namespace

// Takes the attempt at the start of the fight, so leaving it does not give the attempt back.
// Activities with a stage row count in today's times, except the dungeon maps; the arena is
// charged through `UseArenaAttempt` when it has no row.
void Player::Challenge(_eActivityType activity, uint32_t uData, uint32_t) {
    if (HasStage(activity, uData)) {
        if (!GobalFun::isAdventureCopymap(activity)) AddAt(_playerdata->arrActivityTodayTimes, activity, 1);
    } else if (activity == eActivityTypePVP) {
        UseArenaAttempt(*this);
    }
    // Notes the fight in progress until `ChallengeFinish` sets both fields back to 0.
    _playerdata->uChallengeType = activity;
    _playerdata->uChallengeTime = ServerNow();
}

// `uData4` and `uData5` are passed on as rank and score, which the arena uses. An activity out of
// range settles nothing, but the fight in progress is still cleared.
void Player::ChallengeFinish(_eActivityType activity, uint32_t uData, uint32_t uWinFlag, uint32_t uData4,
                             uint32_t uData5) {
    if (InRange(_playerdata->arrActivityPassStep, activity))
        Settle(*this, activity, uData, uWinFlag != 0, uData4, uData5);
    _playerdata->uChallengeType = 0;
    _playerdata->uChallengeTime = 0;
}

// Goes by the best score of the month, so losing points does not lower the step; `StartMonth`
// does.
int32_t Player::GetPlayerPvpStep() const {
    return Tables()->GetActivityConfig()->GetPvpStep(_playerdata->uPVPScoreMax);
}

// Puts a robot of about the team's power in each place where the unreachable opponent stood. If no
// robot is found, the old id stays.
void Player::OnRequestPlayerInfoFailed(uint32_t idRole) {
    for (uint32_t& target : _playerdata->arrExpeditionTarget) {
        if (target != idRole) continue;
        if (const auto robot = Tables()->GetRobotConfig()->GetRobotDataNearPower(_playerdata->uTeamPower)) {
            target = robot->idRole;
        }
    }
}

}  // namespace tarnvale
