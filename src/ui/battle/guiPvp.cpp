/*
 * Runs three tabs, arena, peak arena and guessing, over two shared panels and one ranking list.
 * OnClickMenuTab checks access, requests data and sets _idxMenuTab; UpdateUIInfo then redraws what
 * that tab needs. RankCount and GetRankMemberByIdx serve the list and must choose the same source
 * for a tab. OnUpdate refreshes just the clocks between redraws, and the badges are worked out
 * from the player's record by IsRedPointLogic.
 */
#include "ui/battle/guiPvp.h"

#include "core/base/ExchangeSort.h"
#include "data/GameText.h"
#include "data/tables/VipConfig.h"
#include "ui/battle/ContestUi.h"
#include "ui/battle/guiProtectedTeam.h"
#include "ui/battle/guiRewardPreview.h"
#include "ui/framework/widgets/ValueWidgets.h"

namespace tarnvale {
namespace {

using namespace contest;

constexpr uint32_t kRankingInterval = 600;
/// In the order of the reward preview's kinds.
constexpr std::array kRewardButtons{"Menu/Button (Daily)", "Menu/Button (Season)", "Button (Step)"};

const WindowClass<guiPvp> kWindow("layouts/battle/Pvp");

// Place 0 stands for not being ranked.
std::string PlaceText(uint32_t place) {
    return place != 0 ? ToText(place) : GameTxt(eGTDNotInRank);
}

std::string CountText(uint32_t count) {
    return guiManager::GetOverlayColorString(ToText(count), count > 0, "147900");
}

std::string TimeText(uint32_t seconds) {
    return GobalFun::FormatLeaveTime(seconds, false);
}

// Looks for a step whose score has been reached and whose mask is not yet in the record. It goes
// by uPVPScoreMax, so a later fall of uPVPScore does not withdraw the reward: with a threshold of
// 1000, a maximum of 1100 still counts at a score of 900.
bool HasStepReward(const _stPlayerData& record) {
    const auto& scores = Activities()._listPvpStepScore;
    for (uint32_t step = 0; step < scores.size(); ++step) {
        if (record.uPVPScoreMax >= scores[step] && !(record.uPvpStepRewardGotMask & GobalFun::GetBitsMask(step)))
            return true;
    }
    return false;
}

}  // namespace

bool guiPvp::IsPeakPVPOpen() {
    // The namespace is needed: without it the name would find this method and call itself without
    // end.
    return tarnvale::IsPeakPVPOpen();
}

bool guiPvp::IsPeakSeasonOpen() {
    return IsPeakSeason(Contests(), Kernel()->GetServerDateTime());
}

bool guiPvp::IsPeakPVPJoin() {
    return LocalPlayer() && LocalPlayer()->_playerdata->usPeakPvpRank != 0;
}

uint32_t guiPvp::GetPeakPvpGuessLeaveTime() {
    return SecondsOfBettingLeft(Contests(), Kernel()->GetWeekEndLeaveTime());
}

uint32_t guiPvp::AttemptsLeft(const Player& player) {
    const uint32_t free = player.GetVipData() ? player.GetVipData()->_uPvpFreeTimes : 0;
    const uint32_t used = player._playerdata->arrActivityTodayTimes[eActivityTypePVP];
    // Use beyond the free fights must not take the unsigned difference below zero. With 3 free, 5
    // used and 2 tickets the result is 3 - 3 + 2 = 2; with 1 used it is 3 - 1 + 2 = 4.
    return free - std::min(free, used) + player._playerdata->uPvpTickets;
}

void guiPvp::OnCreate() {
    const std::string arena = "Image(Context)/Arena/";
    InitRichInfo();
    _arenaPanel = Require("Image(Context)/Arena");
    _guessPanel = Require("Image(Context)/Guess");
    _stepPanel = Require("StepUp");
    _list = Require<RecyclingList>("Image(Context)/Image(List)/List");
    OnClick("Image(Context)/Button(Back)", [this] { OnClickBack(); });
    OnClick("Image(Context)/Button (Tip)", [] { ShowTextDialog(ePvpTip); });
    OnClick("StepUp", [this] { SetShown(_stepPanel, false); });
    OnClick(arena + "Button (Challenge)", [this] { OnClickChallenge(); });
    OnClick(arena + "Menu/Button (Record)", [this] { OnClickRecord(); });
    OnClick(arena + "Menu/Button (Defence)", [this] { Gui()->ShowWnd(eUIProtectedTeamType, _idxMenuTab); });
    for (int32_t i = 0; i < std::ssize(kRewardButtons); ++i) {
        OnClick(arena + kRewardButtons[i], [this, i] {
            const int32_t first =
                _idxMenuTab == kArenaTab ? guiRewardPreview::kArenaDaily : guiRewardPreview::kPeakDaily;
            // The button's index is added to the first kind of its group, so the preview's kinds
            // must be in the order of the buttons. The tab is read at the click, not when the
            // handler is made.
            Gui()->ShowWnd(eUIRewardPreviewType, first + i);
        });
    }
    for (int32_t tab = 0; tab < _UI_MENU_TAB_MAX_; ++tab)
        _tabs.push_back(
            OnClick(Format("Image(Context)/Image (Menu)/Button ({0})", tab), [this, tab] { OnClickMenuTab(tab); }));
    BindPanels();
    // Covers logs that were there before the window was made, when SetPVPRecordNew had no panel to
    // mark.
    SetShown(_arenaPanel, "Menu/Button (Record)/new",
             LocalPlayer() && LocalPlayer()->GetBattleLogAmount(eActivityTypePVP) > 0);
}

void guiPvp::OnUpdate() {
    // The clocks need no redraw on each frame.
    if (EveryNthFrame(kClockFrames)) UpdateTimeUIInfo();
}

void guiPvp::Show(int32_t tab, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(tab, nData2, nData3);
    Audio()->Play(AudioBackground, "bg_005");
    Kernel()->CheckRequestRankList(eRTBasePvpRank, kRankingInterval);
    OnClickMenuTab(tab);
}

void guiPvp::Hide(int32_t nData1) {
    uiGameWnd::Hide(nData1);
    // The test lets Hide run while no target panel is bound.
    if (_targetPanel) SetShown(_targetPanel, false);
}

// A refused tab returns before _idxMenuTab is set, so the current one stays in place.
void guiPvp::OnClickMenuTab(int32_t idx) {
    if (idx == kPeakTab || idx == kGuessTab) {
        if (!IsPeakPVPOpen()) {
            // CheckSystemOpen is asked to give its own tip for a locked system. The rules are
            // shown if the system is unlocked but the peak arena is closed for another reason.
            if (CheckSystemOpen(eSLockPeakPVP, true)) ShowTextDialog(ePvpTip);
            return;
        }
        // Requests the profile of the player betted on if the pool lacks it, since DrawGuessState
        // takes the name from there.
        const uint32_t idBet = LocalPlayer()->_playerdata->idPeakGuessTarget;
        if (idBet != 0 && !Kernel()->GetPlayerInfoFromPool(idBet))
            Net()->Request_Action(actionWRequestPlayerInfo, idBet);
        Kernel()->CheckRequestPeakPVPRank(0);
    }
    _idxMenuTab = idx;
    UpdateUIInfo();
}

void guiPvp::UpdateUIInfo() {
    Player* player = LocalPlayer();
    if (!IsShowing() || !player) return;
    UpdateRichInfo();
    player->CalaculateTeamAttr();
    UpdateTimeUIInfo();
    DrawTabs();
    SetShown(_arenaPanel, _idxMenuTab == kArenaTab || _idxMenuTab == kPeakTab);
    SetShown(_guessPanel, _idxMenuTab == kGuessTab);
    DrawStanding(*player->_playerdata);
    if (_idxMenuTab == kArenaTab) DrawStep(player->GetPlayerPvpStep());
    // Must come before UpdateList, because RankCount takes the size of the list that this fills.
    if (_idxMenuTab == kGuessTab) DrawGuessing();
    UpdateList(_list, RankCount());
    SetShown(GetNode(), "Image(Context)/Image(List)/Image (empty)", _list->Count() == 0);
    // The two panels are filled just while open, so whoever opens one has to call for a redraw
    // afterwards.
    if (_targetPanel->IsActiveSelf()) DrawTargets(*player);
    if (_recordPanel->IsActiveSelf()) DrawRecords(*player);
    UpdateHelpRedPoint();
}

void guiPvp::DrawTabs() {
    SelectTab(_tabs, _idxMenuTab);
    const bool locked = !IsPeakPVPOpen();
    for (const int32_t idx : {kPeakTab, kGuessTab}) {
        const Node* tab = _tabs[idx]->GetNode();
        SetShown(tab, "Image (lock)", locked);
        tab->Require<uiColorSelecter>(kLabel)->ChangeColor(locked ? 1 : 0);
        SetGray(tab->Require("Image (flag)"), locked);
    }
}

void guiPvp::DrawStanding(const _stPlayerData& record) {
    const bool arena = _idxMenuTab == kArenaTab;
    // The arena can be fought at this point without further conditions. The peak arena needs a
    // rank and a running season; lacking either, the notice takes the place of the button.
    const bool mayFight = arena || (IsPeakPVPJoin() && IsPeakSeasonOpen());
    for (const char* path : {"Button (Step)", "Menu/Button (Record)", "MyRank"}) SetShown(_arenaPanel, path, arena);
    for (const char* path : {"PeakCrest", "MyPeakRank"}) SetShown(_arenaPanel, path, !arena);
    SetShown(_arenaPanel, "Button (Challenge)", mayFight);
    SetShown(_arenaPanel, "NotJoined", !mayFight);
    FormatFill(_arenaPanel, "MyRank", record.uPVPScore, PlaceText(record.usPVPRank));
    FormatFill(_arenaPanel, "MyPeakRank", PlaceText(record.usPeakPvpRank));
}

void guiPvp::DrawStep(int32_t step) {
    SetSprite(_arenaPanel, "Button (Step)/Icon", Activities().GetPvpStepIcon(step));
    SetText(_arenaPanel, "Button (Step)/Name", PvpStepName(step));
    // Stores the new step whichever way it moved, but celebrates a rise alone. From 2 to 3 the
    // panel appears; from 3 to 2 nothing is shown, and a return to 3 is celebrated again.
    if (const int32_t last = std::exchange(_nLastPVPStep, step); last < step) ShowStepUpgrade(last, step);
}

void guiPvp::ShowStepUpgrade(int32_t from, int32_t to) {
    const std::array steps{from, to};
    for (size_t i = 0; i < steps.size(); ++i) {
        SetSprite(_stepPanel, Format("Step ({0})", i), Activities().GetPvpStepIcon(steps[i]));
        SetText(_stepPanel, Format("Step ({0})/Name", i), PvpStepName(steps[i]));
    }
    SetShown(_stepPanel, true);
    // Animates the step just reached, once the panel is visible.
    PlayTransformPopAniamtion(_stepPanel->Require("Step (1)"));
}

// Joins the pages of the peak ranking into one list ordered by uKeyExt1. The list is cleared
// first, or each redraw would add the entrants again.
void guiPvp::DrawGuessing() {
    auto& entrants = _listPeakPvpRankOrderByGuess;
    entrants.clear();
    for (const auto& page : Kernel()->_arrPeakPVPRankList) entrants.insert(entrants.end(), page.begin(), page.end());
    ExchangeSort(entrants, [](const auto& a, const auto& b) { return a->uKeyExt1 < b->uKeyExt1; });
    // The reward grows with the number of guesses: a base of 100, 5 for each guess and 40 guesses
    // would give 100 + 5 * 40 = 300.
    FormatFill(_guessPanel, "Reward",
               Contests().uGuessBaseDiamond + Contests().uGuessOneMoreDiamond * Kernel()->GetGuessTotalAmount());
}

uint32_t guiPvp::RankCount() const {
    if (_idxMenuTab == kArenaTab) return Kernel()->GetRankListCnt(eRTBasePvpRank);
    if (_idxMenuTab == kPeakTab) return Kernel()->GetPeakRankListCnt(0);
    return static_cast<uint32_t>(_listPeakPvpRankOrderByGuess.size());
}

// The index counts within the source that RankCount measured for the same tab. The result is a
// bare pointer and does not keep the entry alive.
const _stRankPlayerBase* guiPvp::GetRankMemberByIdx(uint32_t idx) const {
    if (_idxMenuTab == kArenaTab) return Kernel()->GetRankMemberByIdx(eRTBasePvpRank, idx);
    if (_idxMenuTab == kPeakTab) return Kernel()->GetPeakRankInfoByIdx(0, static_cast<int32_t>(idx));
    return EntryOr(_listPeakPvpRankOrderByGuess, idx).get();
}

void guiPvp::UpdateTimeUIInfo() {
    const Player* player = LocalPlayer();
    // OnUpdate calls this directly, without the checks of UpdateUIInfo, so the player is tested
    // here again.
    if (!player) return;
    if (_idxMenuTab == kGuessTab) return DrawGuessState(*player->_playerdata);
    const uint32_t weekLeft = Kernel()->GetWeekEndLeaveTime();
    // Waiting exists for the peak tab alone. The arena counts down to the end of the month, the
    // peak season by the week.
    const bool waiting = _idxMenuTab == kPeakTab && !IsPeakSeasonOpen();
    SetShown(_arenaPanel, "Time", !waiting);
    SetShown(_arenaPanel, "SeasonStart", waiting);
    if (waiting) {
        FormatFill(_arenaPanel, "SeasonStart", TimeText(SecondsUntilWeekBegins(Contests(), weekLeft)));
    } else if (_idxMenuTab == kPeakTab) {
        FormatFill(_arenaPanel, "Time", TimeText(SecondsOfSeasonLeft(Contests(), weekLeft)),
                   CountText(player->_playerdata->ucPeakPvpTickets));
    } else {
        FormatFill(_arenaPanel, "Time", TimeText(Kernel()->GetMonthEndLeaveTime()), CountText(AttemptsLeft(*player)));
    }
}

void guiPvp::DrawGuessState(const _stPlayerData& record) {
    // Exactly one of three states is shown: a bet placed, betting open, or over. A bet counts only
    // during the season, so outside it the panel says over even if the record still holds a
    // target. No bet and no seconds left also means over.
    const bool placed = IsPeakSeasonOpen() && record.idPeakGuessTarget != 0;
    const bool open = IsPeakSeasonOpen() && !placed && GetPeakPvpGuessLeaveTime() > 0;
    SetShown(_guessPanel, "Target", placed);
    SetShown(_guessPanel, "Time", open);
    SetShown(_guessPanel, "Over", !placed && !open);
    if (open) FormatFill(_guessPanel, "Time", TimeText(GetPeakPvpGuessLeaveTime()));
    if (!placed) return;
    const auto target = Kernel()->GetPlayerInfoFromPool(record.idPeakGuessTarget);
    // The name stays blank until the profile is in the pool.
    FormatFill(_guessPanel, "Target", target ? Literal(target->szName) : "");
}

bool guiPvp::IsRedPointLogic(uint32_t index) {
    if (!CheckSystemOpen(eSLockPVP)) return false;
    const _stPlayerData& record = *LocalPlayer()->_playerdata;
    // Asks this method again for the parts of a combined badge and stops at the first that is lit.
    // The calls end because combined badges lead to simpler ones and none leads back.
    const auto on = [this](auto... badges) { return (IsRedPointLogic(badges) || ...); };
    const auto peakReady = [] { return IsPeakPVPOpen() && IsPeakSeasonOpen() && IsPeakPVPJoin(); };
    switch (index) {
        case kArenaBadge: return on(kArenaChallengeBadge, kArenaDefenceBadge, kStepRewardBadge);
        case kArenaChallengeBadge: return AttemptsLeft(*LocalPlayer()) > 0;
        case kArenaDefenceBadge: return Gui()->HasRedPoint(eUIProtectedTeamType, guiProtectedTeam::kArena);
        case kStepRewardBadge: return HasStepReward(record);
        case kPeakBadge:
        // Both peak badges are also lit by the defence team, so they can show without a ticket
        // left.
        case kPeakChallengeBadge: return (peakReady() && record.ucPeakPvpTickets > 0) || on(kPeakDefenceBadge);
        case kPeakDefenceBadge: return peakReady() && Gui()->HasRedPoint(eUIProtectedTeamType, guiProtectedTeam::kPeak);
        case kGuessBadge: return IsPeakPVPOpen() && GetPeakPvpGuessLeaveTime() > 0 && record.idPeakGuessTarget == 0;
        // Guessing is left out here, so an unused bet lights its own tab but not the badge for the
        // whole window.
        case kAnyBadge: return on(kArenaBadge, kPeakBadge);
        default: return false;
    }
}

void guiPvp::UpdateHelpRedPoint() {
    // Badges can be refreshed before OnCreate has found the panels.
    if (!_arenaPanel) return;
    // The order is that of the tabs, since the tab number picks the badge.
    constexpr std::array kTabBadges{kArenaBadge, kPeakBadge, kGuessBadge};
    for (size_t tab = 0; tab < _tabs.size(); ++tab)
        SetShown(_tabs[tab]->GetNode(), "new", IsRedPointLogic(kTabBadges[tab]));
    const bool arena = _idxMenuTab == kArenaTab;
    SetShown(_arenaPanel, "Button (Challenge)/new",
             IsRedPointLogic(arena ? kArenaChallengeBadge : kPeakChallengeBadge));
    SetShown(_arenaPanel, "Menu/Button (Defence)/new", IsRedPointLogic(arena ? kArenaDefenceBadge : kPeakDefenceBadge));
    SetShown(_arenaPanel, "Button (Step)/new", IsRedPointLogic(kStepRewardBadge));
}

void guiPvp::SetPVPRecordNew() {
    // Without a panel the news is not lost: OnCreate sets the mark from the number of logs.
    if (_arenaPanel) SetShown(_arenaPanel, "Menu/Button (Record)/new", true);
}

void guiPvp::OnClickRecord() {
    SetShown(_arenaPanel, "Menu/Button (Record)/new", false);
    // The panel has to be active before UpdateUIInfo, which skips the records of a closed one.
    SetShown(_recordPanel, true);
    UpdateUIInfo();
}

void guiPvp::OnClickBack() {
    // Passes the flag on and clears it in one step, so the next visit starts without it.
    GoHome(*this, std::exchange(_bHelpGotoFlag, false));
}

}  // namespace tarnvale
