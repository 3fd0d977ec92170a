// Teams, and what every fight has in common. An activity without rules of its own is fought by the activity table.
// The sandbox cannot check a fight, so it accepts the reported result.
#include "data/tables/ActivityConfig.h"
#include "data/tables/CampaignLevelConfig.h"
#include "data/tables/MissionActivityConfig.h"
#include "net/wire/WinFlag.h"
#include "sandbox/kit/Kit.h"
#include "sandbox/kit/TableFights.h"

namespace tarnvale::sandbox {
namespace {

// How the daily trials report a loss, which does not use up an attempt.
constexpr uint32_t kFreeLoss = 9;

// Relies on the trials being consecutive in the enum, so a value inserted between the two ends
// would count as a trial.
bool IsDailyTrial(_eActivityType activity) {
    return activity >= eActivityTypeMijingI && activity <= eActivityTypeChonglinQiyuIII;
}

// An activity's own rules replace the table's as a whole. One that registers no begin gets none,
// not the table's. The default is static, so the returned reference stays valid after the call.
const FightRules& RulesOf(const Role& role, _eActivityType activity) {
    static const FightRules byTable{BeginTableFight, FinishTableFight};
    const FightRules* own = role.world.rules.fights.Find(activity);
    return own ? *own : byTable;
}

Fight FightIn(Role& role, uint32_t activity) {
    // Checked before the cast, since the activity later indexes arrays.
    Require(activity < eActivityTypeMax, "no such activity");
    return {.activity = static_cast<_eActivityType>(activity), .reward = Reward(role.world)};
}

void SaveTeam(Role& role, Request& request) {
    // The upper 16 bits of the number are the team and the lower 16 the god weapon: 0x00020005
    // saves team 2 with weapon 5.
    auto& team = At(role.data.arrTeamSetting, request.role >> 16);
    team = request.Data();
    for (uint32_t& id : team) {
        // Clears heroes the player doesn't have, and duplicates. Since a cleared entry is no
        // longer counted, the last duplicate survives: 7, 7, 3 becomes 0, 7, 3.
        if (!role.FindHero(id) || std::ranges::count(team, id) > 1) id = 0;
    }
    const uint32_t godWeapon = request.role & 0xFFFF;
    // Weapon 0 stands for none; any other must have a level above 0.
    Require(godWeapon == 0 || At(role.data.arrGodEquipmentLevel, godWeapon) > 0, "no such god weapon");
    role.data.ucGodEquipmentInstall = static_cast<uint8_t>(godWeapon);
}

void CountAttempt(Role& role, const Fight& fight) {
    _stPlayerData& data = role.data;
    uint16_t& today = data.arrActivityTodayTimes[fight.activity];
    if (role.tables.GetActivityConfig()->GetData(fight.activity, fight.target)) {
        // Activities that belong to a copymap type are not counted here.
        if (_stCopymapInfo::getCopymapType(fight.activity) == eCopymapUnknow) ++today;
    } else if (fight.activity == eActivityTypePVP) {
        // Free attempts are used up before tickets are spent.
        if (today < role.Vip()._uPvpFreeTimes) {
            ++today;
        } else if (data.uPvpTickets > 0) {
            --data.uPvpTickets;
        }
    }
    // Marks the fight as under way until BookResult clears both fields.
    data.uChallengeType = fight.activity;
    data.uChallengeTime = role.world.Now();
}

void Begin(Role& role, Request& request) {
    Fight fight = FightIn(role, request.role);
    fight.target = request.d1;
    fight.sweep = request.d2 == _WIN_FLAG_SWEEP_;
    // The rules come first because they may refuse the fight, and a refused fight must not reach
    // the count of attempts.
    if (const FightRules& rules = RulesOf(role, fight.activity); rules.begin) rules.begin(role, fight);
    CountAttempt(role, fight);
    // Finish takes the target and the sweep flag from this state, not from its own request.
    role.State("fight") = Json().Set("activity", fight.activity).Set("target", fight.target).Set("sweep", fight.sweep);
    role.Send(actionChallenge, {.role = request.role, .d1 = request.d1, .d2 = request.d2});
}

void BookCampaign(Role& role, const Fight& fight) {
    _stPlayerData& data = role.data;
    // Spent on a loss too, hence before the test for a win.
    if (data.usSpeedBowLeaveTimes > 0) --data.usSpeedBowLeaveTimes;
    if (!fight.winFlag || !role.tables.GetCampaignLevelConfig()->GetLevelData(fight.level)) return;
    SetBit(data.uMyFlag, ePerdaySuperBow);
    data.uCampaignLevel = fight.level;
    role.CountDaily(eDMTCampaignPass);
    role.CountWeekly(eWMTCampaignPass);
    role.RaiseAchievement(eATCampaign, fight.level);
    role.CountTrials(
        {eLTMTCampaignLevel7, eLTMTCampaignLevel11, eLTMTCampaignLevel21, eLTMTCampaignLevel31, eLTMTCampaignLevel41});
    role.ScoreTournament(ePTRTCampaignPassType);
}

void BookArena(Role& role, const Fight& fight) {
    _stPlayerData& data = role.data;
    // The finish rule has left the new rank in word4 and the new score in word5.
    data.usPVPRank = static_cast<uint16_t>(fight.word4);
    data.uPVPScore = fight.word5;
    data.uPVPScoreMax = std::max(data.uPVPScoreMax, data.uPVPScore);
    // A smaller rank is better, and 0 means that no best rank has been recorded yet.
    if (fight.winFlag && (data.usPVPRankMax == 0 || data.usPVPRank < data.usPVPRankMax)) {
        data.usPVPRankMax = data.usPVPRank;
        role.RaiseAchievement(eATPvpScores, data.uPVPScore);
    }
    role.CountDaily(eDMTPVP);
    role.CountWeekly(eWMTPVPTimes);
    role.CountAchievement(eATPvpTimes);
    role.CountTrials({eLTMTPVPTimes15, eLTMTPVPTimes35, eLTMTPVPTimes45});
    const MissionActivityConfig& events = *role.tables.GetMissionActivityConfig();
    // A loss earns points as well, at its own rate.
    role.CountActivity(eMATPvpHonor, fight.winFlag ? events.uPvpActivityWinScores : events.uPvpActivityLoseScores);
}

void BookExpedition(Role& role, const Fight& fight) {
    const uint32_t next = role.data.arrActivityPassStep[eActivityTypeExpedition] + 1;
    // The passed step was already raised by BookSteppedActivity, so a next step without a row
    // means the last level is done and the round is complete.
    if (!role.tables.GetActivityConfig()->GetData(eActivityTypeExpedition, next)) role.CountWeekly(eWMTExpeditionLoop);
    if (fight.winFlag) role.CountAchievement(eATExpedition);
    role.CountDaily(eDMTExpedition);
    role.CountTrials({eLTMTExpeditionTimes42});
}

void BookTowerWin(Role& role, _eActivityType tower) {
    const bool normal = tower == eActivityTypeTower;
    role.CountDaily(eDMTTowerPass);
    role.CountWeekly(normal ? eWMTTowerNormalPass : eWMTTowerAnyRacePass);
    // The tower achievements must stand in the same order as the tower activities: the tower two
    // places after the first raises the achievement two places after eATTowerLevel.
    role.RaiseAchievement(static_cast<_eAchievementType>(eATTowerLevel + (tower - eActivityTypeTower)),
                          role.data.arrActivityPassStep[tower]);
    if (normal)
        role.CountTrials(
            {eLTMTowerNormalTimes5, eLTMTTowerNormalTime16, eLTMTTowerNormalTime22, eLTMTTowerNormalTime32});
    role.ScoreTournament(normal ? ePTRTNormalTowerPassType : ePTRTRaceTowerPassType);
}

void BookSteppedActivity(Role& role, const Fight& fight) {
    uint16_t& passed = role.data.arrActivityPassStep[fight.activity];
    // The step only rises, so winning a lower level again leaves it as it is.
    if (fight.winFlag && fight.level > passed) passed = static_cast<uint16_t>(fight.level);
    // Handled before the test for a win, because the expedition also counts lost fights.
    if (fight.activity == eActivityTypeExpedition) return BookExpedition(role, fight);
    if (!fight.winFlag) return;
    if (IsDailyTrial(fight.activity)) role.CountWeekly(eWMTLoseActivityTimes);
    if (fight.activity >= eActivityTypeTower && fight.activity <= eActivityTypeTowerGod)
        BookTowerWin(role, fight.activity);
}

void BookHeroes(Role& role, const Fight& fight) {
    const uint32_t honour =
        fight.winFlag ? role.tables.GetMissionActivityConfig()->arrRaceActivityWin[fight.activity] : 0;
    // The heroes are those of the team saved for this kind of activity; empty positions are
    // skipped below.
    for (const uint32_t id : role.data.arrTeamSetting[_stPlayerData::GetTeamType(fight.activity)]) {
        _stMolinInfo* hero = role.FindHero(id);
        if (!hero) continue;
        // Set for a loss too: the bit records that the hero took part, not that he won.
        SetBit(hero->uMask, fight.activity);
        const MolinData* kind = role.tables.GetMolinConfig()->GetData(hero->idMolin);
        // The race activities must follow the order of the races, since the offset from the human
        // race selects the counter.
        if (kind && kind->uRace != eRaceUnknow)
            role.CountActivity(static_cast<_eMissionActivityType>(eMATHonorRaceHuman + (kind->uRace - eRaceHuman)),
                               honour);
    }
}

// What the client does to its own record when it reads the reply.
void BookResult(Role& role, const Fight& fight) {
    const bool peak = fight.activity >= eActivityTypePeakPVPI && fight.activity <= eActivityTypePeakPVPIII;
    // Books nothing and leaves the mark of the running fight in place, unlike the normal path,
    // which clears it at the end.
    if (peak && fight.activity != eActivityTypePeakPVPIII && fight.word4 == UINT32_MAX) return;
    BookHeroes(role, fight);
    if (fight.activity == eActivityTypeCampaign) {
        BookCampaign(role, fight);
    } else if (fight.activity == eActivityTypePVP) {
        BookArena(role, fight);
    } else if (peak) {
        role.data.usPeakPvpRank = static_cast<uint16_t>(fight.word5);
    } else {
        BookSteppedActivity(role, fight);
    }
    // Takes back the mark that CountAttempt set.
    role.data.uChallengeType = role.data.uChallengeTime = 0;
}

void Finish(Role& role, Request& request) {
    Fight fight = FightIn(role, request.role);
    // Takes the state out while reading it, so one start allows one finish. A repeated request
    // finds no object and is refused below.
    const Json begun = std::exchange(role.State("fight"), {});
    Require(begun.IsObject() && NumberOf(begun["activity"]) == request.role, "that fight has not begun");
    fight.level = fight.target = NumberOf(begun["target"]);
    fight.sweep = begun["sweep"].IsTrue();
    fight.report = request;
    // The same number is a grade in the request and a sweep in the reply.
    fight.winFlag = request.d2 == _WIN_FLAG_SWEEP_ && !fight.sweep ? 1 : request.d2;
    // Gives back the attempt that CountAttempt took. The test for more than 0 keeps the unsigned
    // count from wrapping.
    if (IsDailyTrial(fight.activity) && request.d2 == kFreeLoss) {
        fight.winFlag = 0;
        if (uint16_t& today = role.data.arrActivityTodayTimes[fight.activity]; today > 0) --today;
    }

    const FightRules& rules = RulesOf(role, fight.activity);
    // Must run before the reply, because it fills the reward and the two words that the reply
    // carries.
    if (rules.finish) rules.finish(role, fight);
    role.SendReward(
        actionChallengeFinish,
        {.role = request.role, .d2 = fight.level, .d3 = fight.winFlag, .d4 = fight.word4, .d5 = fight.word5},
        fight.reward);
    // Booked after the reply has been sent and before the after rule, which therefore sees the
    // updated record.
    BookResult(role, fight);
    if (rules.after) rules.after(role, fight);
}

}  // namespace

void RegisterFights(Rules& rules) {
    rules.actions.Add(actionTeamSet, SaveTeam);
    rules.actions.Add(actionChallenge, Begin);
    rules.actions.Add(actionChallengeFinish, Finish);
}

}  // namespace tarnvale::sandbox
