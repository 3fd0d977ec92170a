// Missions, events and the daily cycle.

#include "core/kernel/replies/Reply.h"
#include "data/tables/MissionActivityConfig.h"

namespace tarnvale::replies {
namespace {

// Both words act as flags: any nonzero value is passed on as true.
void DifferentDay(Reply& r) {
    r.player.OnNextDayEvent(r.msg.uData1 != 0, r.msg.uData2 != 0);
}

void NextDayHour5(Reply& r) {
    r.player.OnNextDayHour5Event();
}

// Adds the reply's coin and essence changes to the running achievement totals: with 500 coins
// counted so far and a change of 120, the new total is 620. It only counts; the player's money is
// not touched here.
void CountIdleIncome(Reply& r) {
    r.AddAchievement(eATIdleCollectOfCoin, r.msg.arrMoneyChangeVal[eMoneyCoin]);
    r.AddAchievement(eATIdleCollectOfEssence, r.msg.arrMoneyChangeVal[eMoneyEssence]);
}

// The idle window is opened first and then filled from the message. The table entry names Nothing,
// so the general reward dialog does not appear as well.
void IdleGet(Reply& r) {
    // The time comes from the kernel's server clock at the moment the reply is handled, not from a
    // word of the message.
    r.data.uLastGotIdleRewardTime = r.kernel.GetServerTime();
    r.player.AddMissionTime(eMMTWeek, eWMTIdleGetCoin, r.msg.uData2);
    r.CountTrialMission(eLTMTCollectIdle8);
    CountIdleIncome(r);
    Screens().Manager().ShowWnd(eUIIdleRewardType);
    Screens().IdleReward().ShowInfo(r.msg);
    Screens().Help().OnIdleRewardGet();
}

// Here idRole is the new diamond balance, not a price. Unlike IdleGet, this leaves
// uLastGotIdleRewardTime alone, so the time of the last ordinary collection stays on record.
void BuyQuickIdle(Reply& r) {
    r.SetDiamonds(r.msg.idRole);
    ++r.data.usTodayQuickIdleTimes;
    CountIdleIncome(r);
    Screens().Manager().ShowWnd(eUICommonType);
    Screens().Common().ShowQuickIdle();
}

void MissionGetScores(Reply& r) {
    r.player.OnMissionGetScore(r.msg.idRole, r.msg.uData1, r.msg.uData2, r.msg.uData3, r.msg.uData4, r.msg.uData5);
}

void MissionUpdate(Reply& r) {
    r.player.AddMissionTime(r.msg.idRole, r.msg.uData1, r.msg.uData2);
}

void GetMissionScoreRewardStep(Reply& r) {
    auto& masks = r.data.arrMissionGotMask;
    // idRole picks the mask and uData2 the bit in it: 1 and 3 turn on the value 8 in masks[1]. The
    // index must be checked before masks is subscripted, because SetBit checks only the bit
    // number.
    if (r.InRange(r.msg.idRole, masks.size())) r.SetBit(masks[r.msg.idRole], r.msg.uData2);
}

void AchievementUpdate(Reply& r) {
    r.player.SetAchievementData(r.msg.uData1, r.msg.uData2);
}

void GetAchievementReward(Reply& r) {
    r.SetEntry(r.data.arrAchievementStep, r.msg.uData2, r.msg.uData3);
}

void MainLineMissionReward(Reply& r) {
    r.player.LineMissionOnFinish(r.msg.idRole, r.msg.uData2);
}

void LoginDayReward(Reply& r) {
    r.player.NewActivityGetLoginDayReward(r.msg.idRole, r.msg.uData2);
}

void CastleMassReward(Reply& r) {
    r.player.NewActivityGetCastleMassReward(r.msg.idRole, r.msg.uData2);
}

void LordTrialStepReward(Reply& r) {
    r.player.NewActivityGetLordTrialStepReward(r.msg.idRole, r.msg.uData2);
}

void LordTrialReward(Reply& r) {
    r.player.NewActivityGetLordTrialMissionReward(r.msg.idRole);
}

// Hands over the value as it came, with true as last argument. Reply::CountTrialMission works from
// the stored count instead, adds one and passes false.
void LordTrialUpdate(Reply& r) {
    r.player.NewActivitySetLordTrialMissionData(r.msg.uData1, r.msg.uData2, true);
}

void MailGetItem(Reply& r) {
    // A mail the kernel does not find is skipped without a log entry. The flag is overwritten, not
    // combined with its old value.
    if (_stMailInfo* mail = r.kernel.GetMail(r.msg.idRole)) mail->ucFlag = eMFGet;
}

// The reply brings no step number, so the count moves on by one each time. Each reply must
// therefore be applied exactly once.
void CampaignLevelReward(Reply& r) {
    ++r.data.ucCampaignLevelRewardStep;
}

// The message carries the whole mask, not a bit number, so it replaces the stored one. Applying it
// twice gives the same result.
void NewChapterReward(Reply& r) {
    r.data.uNewChapterRewardMask = r.msg.idRole;
}

void SetRIRFlag(Reply& r) {
    r.data.uMyFlag = r.msg.idRole;
}

void MonthLoginReward(Reply& r) {
    r.data.uMonthLoginDayRewardStep = r.msg.idRole;
}

void AccumulateLoginReward(Reply& r) {
    r.data.uAccumulateLoginDayRewardStep = r.msg.idRole;
}

void AccumulateSharedReward(Reply& r) {
    r.data.uAccumulateSharedRewardStep = r.msg.idRole;
}

void HolidayCard(Reply& r) {
    r.player.OnGetHolidayCard(r.msg.idRole, 0);
}

void MissionActivityGetReward(Reply& r) {
    r.player.MissionActivityGetReward(r.msg.uData2, r.msg.uData3);
}

// A throw uses up one dice item and overwrites the loop count and step with the reply's values.
// These are stored before OnDiceResult, so the record is already up to date when the screen is
// told. The rewards go to that screen, which is why the table entry names Nothing.
void DiceGo(Reply& r) {
    r.Backpack().TakeItem(Tables()->GetMissionActivityConfig()->idDiceItem, 1);
    r.SetDiamonds(r.msg.uData2);
    r.data.ucDiceLoopTimes = r.msg.uData3;
    r.data.ucDiceStep = r.msg.uData4;
    Screens().RirActivity().OnDiceResult(r.msg.idRole, r.rewards);
    r.player.AddMissionTime(eMMTNormal, eDMTDice, 1);
    r.player.AddMissionTime(eMMTWeek, eWMTDiceTimes, 1);
}

void DiceLoopGetReward(Reply& r) {
    r.SetBit(r.data.uDiceLoopRewardMask, r.msg.idRole);
}

void DiceBuy(Reply& r) {
    r.SetDiamonds(r.msg.idRole);
}

void DiceSelectHero(Reply& r) {
    r.data.uDiceLoopRewardMask = r.msg.idRole;
}

void TournamentGetReward(Reply& r) {
    r.data.ucTournamentChestRewardStep = r.msg.uData2;
}

void CampaignSupplyGetReward(Reply& r) {
    r.data.ucCampaignSupplyGotStep = r.msg.uData2;
}

// An entry without a third field gets ShowRewards by default. A handler that presents its rewards
// on a screen of its own must name Nothing, or the player would see them twice.
constexpr Handler kHandlers[] = {
    {actionDifferentDay, DifferentDay},
    {actionNexDayHour5, NextDayHour5},
    {actionIdleGet, IdleGet, Nothing},
    {actionBuyQuickIdle, BuyQuickIdle},
    {actionMissionGetScores, MissionGetScores},
    {actionMissionUpdate, MissionUpdate},
    {actionGetMissionScoreRewardStep, GetMissionScoreRewardStep},
    {actionAchievementUpdate, AchievementUpdate},
    {actionGetAchievementReward, GetAchievementReward},
    {actionMainLineMissionReward, MainLineMissionReward},
    {actionNewActivityGetLoginDayReward, LoginDayReward},
    {actionNewActivityGetCastleMassReward, CastleMassReward},
    {actionNewActivityGetLordTrialStepReward, LordTrialStepReward},
    {actionNewActivityGetLordTrialReward, LordTrialReward},
    {actionNewActivityLordTrialUpdate, LordTrialUpdate},
    {actionMailGetItem, MailGetItem},
    {actionGetCampaignLevelReward, CampaignLevelReward},
    {actionGetNewChapterReward, NewChapterReward},
    {actionSetRIRFlag, SetRIRFlag},
    {actionGetMonthLoginReward, MonthLoginReward},
    {actionGetAccumulateLoginReward, AccumulateLoginReward},
    {actionGetAccumulateSharedReward, AccumulateSharedReward},
    {actionHolidayCard, HolidayCard},
    {actionMissionActivityGetReward, MissionActivityGetReward},
    {actionDiceGo, DiceGo, Nothing},
    {actionDiceLoopGetReward, DiceLoopGetReward},
    {actionDiceBuy, DiceBuy},
    {actionDiceSelectHero, DiceSelectHero},
    {actionTournamentGetReward, TournamentGetReward},
    {actionCampaignSupplyGetReward, CampaignSupplyGetReward},
};

}  // namespace

// The returned span only refers to kHandlers, which has static storage and so outlives the call.
HandlerTable MissionHandlers() {
    return kHandlers;
}

}  // namespace tarnvale::replies
