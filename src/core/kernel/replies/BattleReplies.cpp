// Fights, the arenas, the expedition and rankings.

#include "battle/GameBattle.h"
#include "core/app/GameApplication.h"
#include "core/kernel/RecordLists.h"
#include "core/kernel/replies/Reply.h"
#include "core/screens/FeatureLocks.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/RobotConfig.h"
#include "model/Molin.h"
#include "net/wire/WinFlag.h"

namespace tarnvale::replies {
namespace {

// Applies server replies about fights, the arenas, the expedition and rankings. The table at the
// end pairs an action with a handler, which copies reply fields into the player's data or the
// kernel, or forwards them to the player model, and then tells the screens concerned. The numbered
// fields and idRole have no fixed meaning: idRole is an activity in a challenge, a ticket total
// after a purchase and a player in a profile. Handlers that show a change read the old values
// before they update anything. The peak arena handlers share idPeakTarget, which also leads from
// one fight of a round to the next.
constexpr uint32_t kModeFight = 1;
constexpr int32_t kArenaPlaces = 500;
constexpr int32_t kArenaBannerStyle = 4;
constexpr int32_t kNewSeasonBanners = 5;
constexpr uint32_t kExpeditionReset = 1;

_eActivityType ActivityOf(const Reply& r) {
    return static_cast<_eActivityType>(r.msg.idRole);
}

// Positive is upwards. Without a place, a player counts as the last of the arena.
int32_t PlaceChange(uint16_t before, uint16_t after) {
    // From no place to 480 gives 500 - 480 = 20 places up, from 10 to 13 gives -3, and no place
    // before or after gives 0.
    return (before != 0 ? before : kArenaPlaces) - (after != 0 ? after : kArenaPlaces);
}

void Challenge(Reply& r) {
    r.player.Challenge(ActivityOf(r), r.msg.uData1, r.msg.uData2);
    // Past this line the reply is a sweep. A PVP challenge that is not a sweep goes back to the
    // team screen like other activities, so the PVP test has to come second.
    if (r.msg.uData2 != _WIN_FLAG_SWEEP_) return Screens().SelectTeam().OnChallengeCallback();
    if (ActivityOf(r) == eActivityTypePVP) return Screens().Pvp().OnKillTargetCallback(r.msg.uData1);
    Screens().SelectTeam().OnSweepCallback();
}

void ChallengeFinish(Reply& r) {
    const _eActivityType activity = ActivityOf(r);
    const bool peakRound = activity == eActivityTypePeakPVPI || activity == eActivityTypePeakPVPII;
    // Only the first two peak fights can lead to another one. This path returns before the player
    // model, the score or the result window is touched.
    if (peakRound && r.msg.uData4 == kAllBits) {  // undecided: on to the next of the three fights
        App()->GetGameBattle()->LeaveBattle();
        // Adding 1 selects the next fight, so the peak activity values must stay consecutive.
        Screens().Manager().ShowWnd(eUISelectTeamType, activity + 1, r.data.idPeakTarget);
        return;
    }
    // Score and place are saved before the player model handles the result, since the differences
    // shown below are measured from them.
    const uint32_t oldScore = r.data.uPVPScore;
    const uint16_t oldPlace = r.data.usPVPRank;
    r.player.ChallengeFinish(activity, r.msg.uData2, r.msg.uData3, r.msg.uData4, r.msg.uData5);
    Screens().Manager().ShowWnd(eUIBattleResultType, activity, r.msg.uData2, r.msg.uData3);
    // The unsigned score difference is turned into a signed one, so a fall from 1200 to 1185 is
    // passed as -15.
    Screens().BattleResult().ShowRewardResult(r.rewards, r.msg.uData3 != 0,
                                              static_cast<int32_t>(r.data.uPVPScore - oldScore),
                                              PlaceChange(oldPlace, r.data.usPVPRank));
}

void ExpeditionGetChestReward(Reply& r) {
    r.data.ucTodayExpeditionRewardGotStep = r.msg.idRole;
}

void ReflashPvpTargets(Reply& r) {
    r.kernel.arrPVPTargets = r.msg.arrPVPTargets;
    // The player's data keeps just the ids, slot for slot with the kernel's records, and an empty
    // slot becomes 0. The destination must have at least as many slots as the message, because
    // transform does not check.
    std::ranges::transform(r.msg.arrPVPTargets, r.data.arrPVPTargets.begin(),
                           [](const auto& target) { return target ? target->idRole : 0; });
}

void PvpSetProtectTeam(Reply& r) {
    r.player.SetPvpProtectTeam(r.msg.uData1, r.msg.uData2, r.msg.uData3, r.msg.uData4, r.msg.uData5, r.msg.idRole);
}

void PeakSetProtectTeam(Reply& r) {
    // Three actions share this handler, and the distance from the first gives the team: 0 for the
    // first, 1 for the second, 2 for the third. Their action numbers must therefore be
    // consecutive.
    const uint32_t team = r.msg.usAction - actionPvpSetProtectTeamPeakI;
    r.player.SetPeakPvpProtectTeam(team, r.msg.uData1, r.msg.uData2, r.msg.uData3, r.msg.uData4, r.msg.uData5,
                                   r.msg.idRole);
}

void RestartExpedition(Reply& r) {
    ++r.data.ucExpeditionTodayResetTimes;
    // A restart clears both the steps passed and the chest step, so that the rewards of the new
    // run can be collected from the beginning.
    r.data.arrActivityPassStep[eActivityTypeExpedition] = 0;
    r.data.ucTodayExpeditionRewardGotStep = 0;
    const uint32_t fullHealth = FloatToUInt(Tables()->GetGameConfig()->_fHPMillionPercent);
    // The stored health array and the player's heroes are filled from the same configured value,
    // so both sides agree on what full health is.
    r.data.arrExpeditionLastHpMPrecent.fill(fullHealth);
    for (const auto& hero : r.player._listMolin) hero->GetInfo()->uExpiditionHPMillionPercent = fullHealth;
}

void ReflashExpeditionTarget(Reply& r) {
    auto& targets = r.data.arrExpeditionTarget;
    // Copies no more than the shorter side holds. Extra values are dropped, and a short list
    // leaves the remaining slots as they were.
    std::copy_n(r.msg.listUInt.begin(), std::min(r.msg.listUInt.size(), targets.size()), targets.begin());
    if (r.msg.idRole == kExpeditionReset) RestartExpedition(r);
    // Comes last so that the screen checks the new targets and, after a reset, the cleared
    // progress.
    Screens().Expedition().CheckExpeditionTargetInfo();
}

void BuyPvpTickets(Reply& r) {
    // A nonzero uData3 selects the peak arena's tickets, zero the ordinary arena's. Ticket and
    // purchase numbers are new totals, so they replace the old ones instead of being added.
    if (r.msg.uData3 != 0) {
        r.data.ucPeakPvpTickets = r.msg.idRole;
        r.data.ucTodayPeakTicketBuyTimes = r.msg.uData1;
    } else {
        r.data.uPvpTickets = r.msg.idRole;
        r.data.ucTodayPvpTicketBuyTimes = r.msg.uData1;
    }
    r.SetDiamonds(r.msg.uData2);
}

void PvpStepGetReward(Reply& r) {
    r.data.uPvpStepRewardGotMask = r.msg.idRole;
}

void PlayerProfile(Reply& r) {
    const std::shared_ptr<_stRoleInfo>& profile = r.msg.stRoleInfo;
    // A reply without a profile means that the request failed, and idRole then names the player
    // who was asked for.
    if (!profile) return r.player.OnRequestPlayerInfoFailed(r.msg.idRole);
    r.kernel.AddPlayerInfoPool(profile);
    // An open arena window is offered the profile first. If it accepts, the profile window stays
    // closed.
    if (Screens().Manager().IsWndShow(eUIPvpType) && Screens().Pvp().OnReachChallengeTargetInfo(profile)) return;
    // Profiles also arrive for other reasons, such as the request that PeakGuess sends. Those end
    // in the pool without opening a window.
    if (!Screens().PlayerInfo().isRequestForShow(profile->idRole)) return;
    Screens().Manager().ShowWnd(eUIPlayerInfoType);
    Screens().PlayerInfo().ShowInfo(profile);
}

// The two sides of an arena fight near the top of the ladder.
void PvpTopBC(Reply& r) {
    for (const auto& entry : r.msg.arrPvpBC) {
        // Leaving at the first empty side is what allows the banner code below to use both entries
        // without a null check.
        if (!entry) return;
        // Ids below the limit belong to robots, whose names come from the local table. An unknown
        // robot keeps the name in the message.
        if (entry->idRole < GameKernel::kRobotTableIdLimit) {
            if (const auto robot = Tables()->GetRobotConfig()->GetRobotData(entry->idRole))
                entry->szName = robot->szName;
        }
        r.kernel.UpdateHightLadderRankListInfo(entry, eRTBasePvpRank);
    }
    if ((r.msg.uData2 != _WIN_FLAG_SWEEP_ && r.msg.uData2 != kModeFight) || r.msg.uData3 == 0) return;
    // The order in the message decides the roles: the first entry is the winner, the second the
    // loser.
    const auto& [winner, loser] = r.msg.arrPvpBC;
    Screens().ScreenTip().ShowTV(
        GameTxt(eGTDPVPSuccessTip, Literal(winner->szName), Literal(loser->szName), r.msg.uData3), kArenaBannerStyle);
}

void BattleLog(Reply& r) {
    r.player.AddBattleLog(r.msg.listBattleLog, r.msg.idRole != 0);
}

void RankRecorderBC(Reply& r) {
    r.player.RankRecorderOnNew(r.msg.uData2, r.msg.uData3, r.msg.uData4, r.msg.stRoleBase, r.msg.uData5);
}

void GetRankRecorderReward(Reply& r) {
    r.SetEntry(r.data.arrRankRecorderRewardMask, r.msg.idRole, r.msg.uData3);
}

void RankRecorderStepsInfo(Reply& r) {
    // The position in the list is the ranking type, so the order of the values matters.
    for (uint32_t type = 0; type < r.msg.listUInt.size(); ++type)
        r.player.RankRecorderInfoInitialize(type, r.msg.listUInt[type]);
}

// The server doubts the team's power, which the next heartbeat reports.
void ChallengePowerCheck(Reply& r) {
    Screens().Manager().ShowDialogTip(GameTxt(eGTDAccountUnlawTip, r.msg.idRole));
    r.kernel.HurryFeel();
}

void ShowPeakBanner(uint32_t idGameTxt) {
    // Peak arena banners are dropped while the peak arena is not open.
    if (IsPeakPVPOpen()) Screens().ScreenTip().ShowTV(GameTxt(idGameTxt));
}

void PeakGuessBC(Reply&) {
    ShowPeakBanner(eGTDPeakPVPSeasonGuessBC);
}

void PeakHourBC(Reply&) {
    ShowPeakBanner(eGTDPeakPVPSeasonHourBC);
}

void PeakNewSeasonBC(Reply& r) {
    // Clears the ids that PeakGuess and PeakTarget stored, so neither is carried into the new
    // season.
    r.data.idPeakGuessTarget = 0;
    r.data.idPeakTarget = 0;
    for (int32_t i = 0; i < kNewSeasonBanners; ++i) ShowPeakBanner(eGTDPeakPVPNewSeasonBC);
}

void PeakTarget(Reply& r) {
    // Stored before the check below, so tickets and time key are brought up to date even when no
    // opponent was found.
    r.data.idPeakTarget = r.msg.uData2;
    r.data.ucPeakPvpTickets = r.msg.uData3;
    r.kernel._uPeakPVPTimeKey = r.msg.uData4;
    // A record with id 0 counts as no opponent, just like a missing record.
    if (!r.msg.stRoleInfo || r.msg.stRoleInfo->idRole == 0) {
        return Screens().Manager().ShowDialogTip(Tables()->GetCodeGameText(eGTDPeakPVPTargetRequestEmpty).value_or(""));
    }
    r.kernel.AddPlayerInfoPool(r.msg.stRoleInfo);
    Screens().Pvp().OnReachPeakPVPTargetInfo(r.msg.stRoleInfo);
}

void PeakNewSeasonRank(Reply& r) {
    r.data.usPeakPvpRank = r.msg.uData1;
}

void PeakGuess(Reply& r) {
    r.data.idPeakGuessTarget = r.msg.idRole;
    r.kernel._uPeakAreaGuessTotal = r.msg.uData2;
    for (const auto& page : r.kernel._arrPeakPVPRankList) {
        // Find returns the shared record itself, so the new value is written straight into the
        // ranking page. Pages without the player are left alone.
        if (auto* entry = RecordLists::Find(page, &_stRankPlayerBase::idRole, r.msg.idRole))
            entry->uKeyExt1 = r.msg.uData1;
    }
    // The answer to this request arrives in PlayerProfile, which puts the profile into the pool.
    Net()->Request_Action(actionWRequestPlayerInfo, r.data.idPeakGuessTarget);
}

void XGameSeasonBC(Reply& r) {
    r.player.OnXGameNewSeason(static_cast<_eXGameRankType>(r.msg.idRole));
}

void HotHeroInfo(Reply& r) {
    r.kernel._uHotHeroSamplingAmount = r.msg.idRole;
    r.kernel._listHotHeroInfo = r.msg.listUInt;
}

// ChallengeFinish hands its rewards to the result window itself, hence Nothing as its reward step.
constexpr Handler kHandlers[] = {
    {actionChallenge, Challenge},
    {actionChallengeFinish, ChallengeFinish, Nothing},
    {actionExpeditionGetChestReward, ExpeditionGetChestReward},
    {actionReflashPvpTargets, ReflashPvpTargets},
    {actionPvpSetProtectTeam, PvpSetProtectTeam},
    {actionReflashExpeditionTarget, ReflashExpeditionTarget},
    {actionBuyPvpTickets, BuyPvpTickets},
    {actionPvpStepGetReward, PvpStepGetReward},
    {actionWRequestPlayerInfo, PlayerProfile},
    {actionPVPTopBC, PvpTopBC},
    {actionBattleLog, BattleLog},
    {actionBCRankRecorder, RankRecorderBC},
    {actionGetRankRecorderReward, GetRankRecorderReward},
    {actionRankRecorderStepsInfo, RankRecorderStepsInfo},
    {actionChallengePowerCheck, ChallengePowerCheck},
    {actionPeakArenaGuessBC, PeakGuessBC},
    {actionPeakArenaRequestPvpTarget, PeakTarget},
    {actionPeakNewSeasonBC, PeakNewSeasonBC},
    {actionPeakNewSeasonRankNotify, PeakNewSeasonRank},
    {actionPeakArenaHourBC, PeakHourBC},
    {actionPeakArenaGuess, PeakGuess},
    {actionXGameSeasonBC, XGameSeasonBC},
    {actionPvpSetProtectTeamPeakI, PeakSetProtectTeam},
    {actionPvpSetProtectTeamPeakII, PeakSetProtectTeam},
    {actionPvpSetProtectTeamPeakIII, PeakSetProtectTeam},
    {actionHotHeroInfo, HotHeroInfo},
};

}  // namespace

HandlerTable BattleHandlers() {
    return kHandlers;
}

}  // namespace tarnvale::replies
