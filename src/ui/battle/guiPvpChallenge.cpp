// The arena's opponents and log, and the ways into a fight.
#include "core/screens/Screens.h"
#include "data/GameText.h"
#include "net/wire/WinFlag.h"
#include "ui/battle/ContestUi.h"
#include "ui/battle/FightRules.h"
#include "ui/battle/guiPvp.h"
#include "ui/framework/guiCommon.h"

namespace tarnvale {
namespace {

using namespace contest;

// The gap is in units of the server time and is shared by the arena's refresh and the peak arena's
// request for an opponent, since both go through TakeRequestTurn.
constexpr uint32_t kRequestSpacing = 3;
constexpr float kReplyWait = 3;
constexpr size_t kOptions = 3;

// The number of tickets bought today is the index of the next price, so after two purchases the
// entry at index 2 is offered. A price of 0 means that nothing more can be bought, and a tip takes
// the place of the dialog.
void OfferTicket(_eCommonDialogType dialog, const std::vector<uint32_t>& prices, uint32_t boughtToday) {
    const uint32_t price = EntryOr(prices, boughtToday);
    if (price == 0) return Gui()->ShowDialogTip(GameTxt(eGTDChallengeTimeFull));
    OpenDialog(dialog, static_cast<int32_t>(price));
}

void DrawRival(const Node* row, uint32_t face, const std::string& name, uint32_t power) {
    DrawHead(row, face);
    SetText(row, "Text(Name)", Literal(name));
    FormatFill(row, "TextMeshPro Text (power)", power);
}

// The log keeps the opponent's change, so the player's own is its opposite: a win that cost the
// opponent 12, held as -12, reads +12. A loss with 8 reads -8 either way, as an attack negates the
// number while a defence has the minus in its text.
std::string ScoreChangeOf(const LoggedFight& fight) {
    if (fight.won) return Format("<color=#1C7E00>+{0}</color>", -int64_t{fight.opponentChange});
    return fight.attacked ? Format("<color=#DE1016>{0}</color>", -fight.opponentChange)
                          : Format("<color=#DE1016>-{0}</color>", fight.opponentChange);
}

// The log names both sides, and the row shows only the opponent: the T fields when the player
// attacked, the C fields when the player was the one attacked.
void DrawRecord(const Node* row, const _stBattleLog& log, const LoggedFight& fight) {
    if (fight.attacked) {
        DrawRival(row, log.uTFace, log.szTName, log.uTPower);
    } else {
        DrawRival(row, log.uCFace, log.szCName, log.uCPower);
    }
    SetShown(row, "Win", fight.won);
    SetShown(row, "Lose", !fight.won);
    // Win and Lose each have their own Attack, Defence and label nodes, so only the one on show
    // needs filling.
    const Node* mark = row->Require(fight.won ? "Win" : "Lose");
    SetShown(mark, "Attack", fight.attacked);
    SetShown(mark, "Defence", !fight.attacked);
    SetText(mark, kLabel,
            GameTxt(fight.attacked ? (fight.won ? eGTPVPChallengeWin : eGTPVPChallengeLose)
                                   : (fight.won ? eGTPVPProtectedWin : eGTPVPProtectedLose)));
    SetText(row, "Change", ScoreChangeOf(fight));
    // At most one of the two buttons is shown, and both lead to OnClickReAttackTarget. They differ
    // only in who started the logged fight.
    SetShown(row, "Button (Again)", fight.mayRetry && fight.attacked);
    SetShown(row, "Button (Revenge)", fight.mayRetry && !fight.attacked);
}

/// An opponent without defenders keeps name and face, and gets a robot's team.
void LendDefenders(_stRoleInfo& opponent) {
    // The robot is looked up by the opponent's team power, so the lent team should be near it in
    // strength. If none is found, the opponent is left as it came.
    const auto robot = Tables()->GetRobotConfig()->GetRobotDataNearPower(opponent.uTeamPower);
    if (!robot) return;
    // The list is emptied and refilled together with the slots, so that both point at the same
    // heroes.
    opponent.listMolin.clear();
    for (size_t slot = 0; slot < kTeamSlots; ++slot) {
        // Each hero is copied because the robot belongs to the shared table, and changes made to
        // this opponent must not reach it. Every one of the robot's slots has to be filled, as it
        // is dereferenced without a test.
        opponent.arrPVPTeamInfo[slot] = std::make_shared<_stMolinInfo>(*robot->arrPVPTeamInfo[slot]);
        opponent.listMolin.push_back(opponent.arrPVPTeamInfo[slot]);
    }
}

}  // namespace

// Wires the opponents' and the log's panels once. The handlers keep the row number and not the
// opponent or log behind it, so whatever fills that row at the time of the click is used.
void guiPvp::BindPanels() {
    _targetPanel = Require("Targets");
    _recordPanel = Require("Records");
    for (Node* panel : {_targetPanel, _recordPanel}) {
        // The panel is itself a button, so a click on it closes the panel just as its close button
        // does.
        for (Button* close : {panel->Require<Button>(), panel->Require<Button>("Image(Context)/Image(BG)/Button")})
            close->onClick.Add([panel] { SetShown(panel, false); });
    }
    OnClick("Targets/Image(Context)/Button (Refresh)", [this] { OnClickReflashTarget(true); });
    OnClick("Targets/Image(Context)/Button (Add)", [this] { OnClickAddTicket(); });

    _arrPvpTargetList = RequireAll(_targetPanel, "Image(Context)/Rows/Target ({0})", GameKernel::kPvpTargets);
    for (uint32_t row = 0; row < _arrPvpTargetList.size(); ++row) {
        const auto& options =
            _arrPvpTargetListOptionButton.emplace_back(RequireAll(_arrPvpTargetList[row], "Button ({0})", kOptions));
        for (size_t option = 0; option < kOptions; ++option) {
            // The button's position is its ArenaOption value. Only QuickWin skips the team
            // selection; the other two buttons share one handler.
            const bool quick = static_cast<ArenaOption>(option) == ArenaOption::QuickWin;
            options[option]->Require<Button>()->onClick.Add(
                [this, row, quick] { quick ? OnClickKillTarget(row) : OnClickChallengeTarget(row); });
        }
    }
    _recordRows = RequireAll(_recordPanel, "Image(Context)/Rows/Content/Record ({0})", _UI_PVP_RECORD_LIST_);
    for (uint32_t row = 0; row < _recordRows.size(); ++row) {
        for (const char* name : {"Button (Revenge)", "Button (Again)"})
            _recordRows[row]->Require<Button>(name)->onClick.Add([this, row] { OnClickReAttackTarget(row); });
    }
}

// The row number is also the index for GetPvpTargetInfo, which the click handlers rely on. Rows
// with an odd index stay hidden, so the opponents at 0, 2 and so on appear in rows 0, 2 and so on.
void guiPvp::DrawTargets(const Player& player) {
    FormatFill(_targetPanel, "Image(Context)/Attempts", AttemptsLeft(player));
    for (uint32_t idx = 0; idx < _arrPvpTargetList.size(); ++idx) {
        Node* row = _arrPvpTargetList[idx];
        // Only every other opponent is offered.
        const _stRoleSynch* target = idx % 2 == 0 ? Kernel()->GetPvpTargetInfo(idx) : nullptr;
        SetShown(row, target != nullptr);
        if (!target) continue;
        DrawRival(row, target->uFace, target->szName, target->uTeamPower);
        FormatFill(row, "TextMeshPro Text (score)", target->uPVPScore);
        // Both of the opponent's powers are weighed against the player's best team.
        // OnClickKillTarget passes the same three values to MayQuickWin before it sends anything.
        const ArenaOption option = OptionAgainst(player._uMaxTeamPower, target->uPvpTeamPower, target->uTeamPower);
        social::ShowOnly(_arrPvpTargetListOptionButton[idx], static_cast<size_t>(option));
    }
}

// A row shows the log with its own index, and OnClickReAttackTarget looks the log up by that index
// again. Rows beyond the last log are hidden.
void guiPvp::DrawRecords(const Player& player) {
    SetShown(_recordPanel, "Image(Context)/Empty", player.GetBattleLogAmount(eActivityTypePVP) == 0);
    for (uint32_t idx = 0; idx < _recordRows.size(); ++idx) {
        const _stBattleLog* log = player.GetBattleLogByIndex(eActivityTypePVP, idx);
        SetShown(_recordRows[idx], log != nullptr);
        if (log) DrawRecord(_recordRows[idx], *log, LoggedFight(*log, player.GetRoleId()));
    }
}

void guiPvp::OnClickChallenge() {
    if (!LocalPlayer()) return;
    const _stPlayerData& record = *LocalPlayer()->_playerdata;
    // A player whose name still contains the default one is sent to the rename window before any
    // challenge, in either arena.
    if (record.szName.find(GameTxt(eGTNewPlayerDefaultName)) != std::string::npos) return Gui()->ShowWnd(eUIRenameType);
    if (_idxMenuTab == kPeakTab) return ChallengePeak(record);
    if (_idxMenuTab != kArenaTab) return;
    SetShown(_targetPanel, true);
    // The panel opens with the opponents already at hand, and new ones are requested after that.
    // If the last request was too recent, the refresh is dropped without a tip and the old
    // opponents stay.
    UpdateUIInfo();
    OnClickReflashTarget(false);
}

// Asking also takes the turn: a true result stores the current time, so call this only when a
// request follows. After a request at 100, a click at 102 is refused and one at 103 passes. A
// refusal leaves the stored time alone and so does not lengthen the wait.
bool guiPvp::TakeRequestTurn(bool bTip) {
    const uint32_t now = Kernel()->GetServerTime();
    const bool due = now >= _uLastRequestTargetTime + kRequestSpacing;
    if (due) _uLastRequestTargetTime = now;
    if (!due && bTip) Gui()->ShowTips(GameTxt(eGTDWaitingAmonent), Color::Green());
    return due;
}

void guiPvp::OnClickReflashTarget(bool bTip) {
    // The turn is checked before the opponents are cleared, or a click that came too soon would
    // empty the list with no new one on its way.
    if (!TakeRequestTurn(bTip)) return;
    Kernel()->ClearPvpTargetInfo();
    Net()->Request_Action(actionReflashPvpTargets);
}

// True also guarantees a local player, which OnClickReAttackTarget and OnClickKillTarget count on
// when they use it untested. After false the caller stops, and the challenge is not resumed once a
// ticket is bought.
bool guiPvp::RequireAttempt() {
    if (LocalPlayer() && AttemptsLeft(*LocalPlayer()) > 0) return true;
    OnClickAddTicket();
    return false;
}

void guiPvp::OnClickAddTicket() {
    if (!LocalPlayer()) return;
    OfferTicket(eCDTPvpBuyTicket, Activities().vecPvpTicketCostDiamond,
                LocalPlayer()->_playerdata->ucTodayPvpTicketBuyTimes);
}

void guiPvp::OnClickChallengeTarget(uint32_t row) {
    if (RequireAttempt()) OnConfirmChallengeTarget(row);
}

// Starts a challenge without looking at the attempts; OnClickChallengeTarget does that first. The
// team selection opens only when OnReachChallengeTargetInfo receives the requested profile.
void guiPvp::OnConfirmChallengeTarget(uint32_t row) {
    const _stRoleSynch* target = Kernel()->GetPvpTargetInfo(row);
    if (!target) return;
    // An earlier revenge may have left its log id here, and this fight must not be taken for one.
    _idRevengeLog = 0;
    _idChallengeTarget = target->idRole;
    Net()->Request_Action(actionWRequestPlayerInfo, _idChallengeTarget);
}

void guiPvp::OnClickReAttackTarget(uint32_t row) {
    const _stBattleLog* log = RequireAttempt() ? LocalPlayer()->GetBattleLogByIndex(eActivityTypePVP, row) : nullptr;
    if (!log) return;
    _idRevengeLog = log->id;
    _idChallengeTarget = LoggedFight(*log, LocalPlayer()->GetRoleId()).idOpponent;
    // A profile already in the pool opens the selection at once; otherwise it is requested. Both
    // ids must be set before this call, which compares the profile with the awaited role.
    if (!OnReachChallengeTargetInfo(Kernel()->GetPlayerInfoFromPool(_idChallengeTarget)))
        Net()->Request_Action(actionWRequestPlayerInfo, _idChallengeTarget);
}

// Profiles of other roles are turned down with false, so a profile opened for another reason
// starts no fight.
bool guiPvp::OnReachChallengeTargetInfo(const std::shared_ptr<_stRoleInfo>& info) {
    if (!LocalPlayer() || !info || info->idRole != _idChallengeTarget) return false;
    if (info->isPvpTeamInfoEmpty()) LendDefenders(*info);
    // The awaited id is cleared as it is handed over, so a second copy of the same profile does
    // not open the selection again.
    BeginSelection(*this, info, eActivityTypePVP, std::exchange(_idChallengeTarget, 0));
    return true;
}

void guiPvp::OnClickKillTarget(uint32_t row) {
    const _stRoleSynch* target = RequireAttempt() ? Kernel()->GetPvpTargetInfo(row) : nullptr;
    // The button shown may be older than the powers now held, so the right to a quick win is
    // tested again here.
    if (!target || !MayQuickWin(LocalPlayer()->_uMaxTeamPower, target->uPvpTeamPower, target->uTeamPower)) return;
    SetShown(_targetPanel, false);
    Net()->Request_Action(actionChallenge, target->idRole, _WIN_FLAG_SWEEP_, 0, 0, 0, eActivityTypePVP);
    Screens().ScreenTip().ShowNetworkLoading(true, kReplyWait);
}

// Second half of the quick win: the finishing request carries the opponent's team power, so the
// opponent must still be among the targets. If it is gone, the loading sign is removed and nothing
// is sent.
void guiPvp::OnKillTargetCallback(uint32_t idTarget) {
    Screens().ScreenTip().ShowNetworkLoading(false);
    for (const auto& target : Kernel()->arrPVPTargets) {
        if (!target || target->idRole != idTarget) continue;
        return Net()->Request_Action(actionChallengeFinish, idTarget, _WIN_FLAG_SWEEP_, 0, 0, target->uPvpTeamPower,
                                     eActivityTypePVP);
    }
}

void guiPvp::ChallengePeak(const _stPlayerData& record) {
    if (record.ucPeakPvpTickets == 0)
        return OfferTicket(eCDTPeakPvpBuyTicket, Contests().listTicketCostDiamonds, record.ucTodayPeakTicketBuyTimes);
    // The ticket is checked first, so a player without one gets the offer and uses up no request
    // turn.
    if (TakeRequestTurn(true)) Net()->Request_Action(actionPeakArenaRequestPvpTarget);
}

bool guiPvp::OnReachPeakPVPTargetInfo(const std::shared_ptr<_stRoleInfo>& info) {
    if (!info || !LocalPlayer()) return false;
    _stPlayerData& record = *LocalPlayer()->_playerdata;
    for (const auto round : {eActivityTypePeakPVPI, eActivityTypePeakPVPII, eActivityTypePeakPVPIII})
        record.arrActivityPassStep[round] = 0;
    BeginSelection(*this, info, eActivityTypePeakPVPI, record.idPeakTarget);
    return true;
}

}  // namespace tarnvale
