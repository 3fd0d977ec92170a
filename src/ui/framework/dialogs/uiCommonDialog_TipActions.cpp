/*
 * Carries out what the player confirms in a tip dialog. OnClickCommonTipsOk is the entry: without
 * a local player it runs ConfirmBeforeEntry, otherwise Confirm, which hands the kinds it does not
 * know to ConfirmPurchase. All three choose by `_eCDType` and read the two data words, whose
 * meaning changes with the kind. Purchases first compare the price with the diamonds held locally,
 * and only then is a request sent. The dialog then closes unless Confirm returned false.
 * OnClickExitBattle is a separate path, which ends the running fight before closing.
 */
#include "battle/GameBattle.h"
#include "core/screens/Screens.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MarketDataConfig.h"
#include "data/tables/MissionActivityConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "engine/host/Device.h"
#include "platform/ChannelInterface.h"
#include "ui/framework/Ui.h"
#include "ui/framework/dialogs/uiCommonDialog_Tip.h"
#include "ui/heroes/guiHeroAwaken.h"
#include "ui/items/ItemRules.h"

namespace tarnvale {
namespace {

/// From this campaign level on the price of a hero's reset is left to the server.
constexpr uint32_t kFreeResetLevel = 100;

uint32_t FreeSlots(const Player& player) {
    return player.GetBackPackage()->GetEmptySlotAmount();
}

/// `code` is the action with which the server ended the session.
void QuitFor(int32_t code) {
    // Codes 0 and 2 leave the game running. 3, 4, 5 and 8 ask the device to quit, and what
    // remains, such as 1 or 7, quits through the channel.
    if (code == 0 || code == 2) return;
    if (code == 3 || code == 4 || code == 5 || code == 8) return Device::RequestQuit();
    Channel()->QuitApp();
}

void DecomposeCommonEquipment(const Player& player) {
    std::vector<uint32_t> ids;
    for (const auto& item : player.GetBackPackage()->_listItem) {
        // Items without table data are skipped before their type is asked for. The quality limit
        // is inclusive, so eItemQualityBluePlus itself is decomposed too.
        if (item->GetData() && item->GetData()->isEquipment() && item->GetItemQualityLev() <= eItemQualityBluePlus)
            ids.push_back(item->GetID());
    }
    // One request carries all the ids; with nothing to decompose none is sent.
    if (!ids.empty()) Net()->Request_Action(actionEquipmentDecompose, ids);
}

void LeaveGuild() {
    Net()->Request_Action(actionGuildWBreak);
    Gui()->HideWnd(eUIGuildLobbyType);
    Gui()->ShowWnd(eUINavFrame, kNavPageWorld);
}

void GoToHeroList() {
    // Leaving a team selection that is not open would bring back the window of the last fight.
    if (Gui()->IsWndShow(eUISelectTeamType)) Screens().SelectTeam().OnClickBack(false);
    // These windows are closed through their own OnClickClose and not just hidden, so that
    // whatever each does on closing still happens before the hero list appears.
    for (eUIGameWndType type : {eUIAbyssLandType, eUIForbiddenLandType, eUIExpeditionType, eUIKingTowerType}) {
        if (Gui()->IsWndShow(type)) Gui()->GetWnd(type)->OnClickClose();
    }
    Gui()->ShowWnd(eUINavFrame, eUIHeroListType);
}

}  // namespace

// OK, Cancel and leaving a fight all end here, so the game resumes whichever way a pause panel is
// closed. The kind is read after the base class has closed the dialog, so that call must leave
// `_eCDType` intact.
void uiCommonDialog_Tip::OnClickClose() {
    uiCommonDialog::OnClickClose();
    if (_eCDType == eCDTExitBattle || _eCDType == eCDTExitBattleCampgain) App()->ResumeGame();
}

// With no player the second test is cut short: Confirm is not called and the dialog closes in any
// case.
void uiCommonDialog_Tip::OnClickCommonTipsOk() {
    const Player* player = LocalPlayer();
    if (!player) ConfirmBeforeEntry();
    if (!player || Confirm(*player)) OnClickClose();
}

// Only these kinds act before there is a player. The first two also appear in Confirm, where the
// service kind does something else and only on a CN channel.
void uiCommonDialog_Tip::ConfirmBeforeEntry() {
    if (_eCDType == eCDTTextDescNetworkEvent) QuitFor(_nExtData2);
    if (_eCDType == eCDTService) Channel()->OpenService();
    if (_eCDType == eCDTipLoginRequestError) Net()->ConnectLastServer();
}

// The only false comes from a sign-in reward without enough free slots. A purchase the player
// cannot pay for still returns true, so its dialog closes.
bool uiCommonDialog_Tip::Confirm(const Player& player) {
    const int32_t d1 = _nExtData1;
    const int32_t d2 = _nExtData2;
    switch (_eCDType) {
        case eCDTService:
            if (Channel()->IsCN()) Channel()->OnekeyQQGrounp();
            break;
        case eCDTTextDescNetworkEvent: QuitFor(d2); break;
        case eCDTExpeditionReset: Net()->Request_Action(actionReflashExpeditionTarget); break;
        case eCDTBreakGuild: LeaveGuild(); break;
        case eCDTSignRewardLater:
            if (!RequireFreeSlots()) return false;
            Net()->Request_Action(actionLoginRewardSign, d1, 1);
            break;
        case eCDTKickGuildMember: Net()->Request_Action(actionGuildWKickMember, d1); break;
        case eCDTStoreOnekeyDecomposeTips: DecomposeCommonEquipment(player); break;
        case eCDTInbornReset: Net()->Request_Action(actionResetInborn, d1); break;
        case eCDTReflashHeroMission: Net()->Request_Action(actionMolinMissionReflash); break;
        case eCDTHeroLevelLimitGoUpgrade:
        case eCDTHeroLevelLimitGoUpgradeAdventure: GoToHeroList(); break;
        case eCDTResetMatrixSlotGame: Net()->Request_Action(actionMatrixSlotGameReset, d2, player.GetDiamond()); break;
        case eCDTComplainConfirm: Net()->Request_Action(actionComplainPlayerTalk, 0, d1, d2); break;
        case eCDTAwakenWaringTip: Gui()->GetHeroAwakenWnd()->OnClickAwaken(true); break;
        // ConfirmPurchase ignores kinds it does not know either, so for a plain notice OK does
        // nothing but close.
        default: ConfirmPurchase(player);
    }
    return true;
}

// The price comes from a data word for some kinds (d2 for a shop refresh, d1 for tickets) and from
// a table or the player for others. Check which word a kind uses before changing what its opener
// passes.
void uiCommonDialog_Tip::ConfirmPurchase(const Player& player) {
    const int32_t d1 = _nExtData1;
    const int32_t d2 = _nExtData2;
    const _stPlayerData& data = *player.GetPlayerData();
    const MarketDataConfig& market = *Tables()->GetMarketConfig();
    switch (_eCDType) {
        case eCDTSuperPasscardBuyLevel:
            if (CanPay(market._uLuxuryLevelCostDiamond)) Net()->Request_Action(actionBuyLuxuryPassLevel, 1);
            break;
        case eCDTShopReflash:
            if (CanPay(d2, eUIShopType)) Net()->Request_Action(actionShopReflash, d1);
            break;
        case eCDTPvpBuyTicket:
            // The last argument separates the two ticket kinds: 0 here, 1 for the peak tickets
            // below. Each sends its own count of today's purchases.
            if (CanPay(d1, eUIPvpType)) Net()->Request_Action(actionBuyPvpTickets, data.ucTodayPvpTicketBuyTimes, 0);
            break;
        case eCDTPeakPvpBuyTicket:
            if (CanPay(d1, eUIPvpType)) Net()->Request_Action(actionBuyPvpTickets, data.ucTodayPeakTicketBuyTimes, 1);
            break;
        case eCDTExtendMolinSlotsCap:
            if (CanPay(player.GetExtendMolinSlotsCost()))
                Net()->Request_Action(actionMolinSlotsExtend, data.usMolinSlotExtendSize);
            break;
        case eCDTBuyResources: BuyResources(); break;
        case eCDTComfirmResetSpinRace:
            if (CanPay(market.uRaceResetCostDiamond, eUISpinType)) Net()->Request_Action(actionMolinSpinSetRace, d1);
            break;
        case eCDTBuyResources2:
            // Here d1 is a window type, not an item: that window makes the purchase itself once
            // the price in d2 is covered.
            if (CanPay(d2)) Gui()->GetWnd(eUIGameWndType{d1})->OnOnekeyMaterialNeedBuy();
            break;
        case eCDTHeroMissionQuick:
            if (CanPay(d2)) Net()->Request_Action(actionMolinMissionFinish, d1, 1);
            break;
        case eCDTBuyDice:
            // The price is widened to 64 bits before the multiplication. 50,000 dice at 50,000
            // diamonds would be 2,500,000,000, more than a 32-bit signed value can hold.
            if (CanPay(int64_t{Tables()->GetMissionActivityConfig()->uDiceDiamond} * d1))
                Net()->Request_Action(actionDiceBuy, d1);
            break;
        case eCDTSpeedBowBuy:
            if (CanPay(d1)) Net()->Request_Action(actionSpeedBowBuy, data.usSpeedBowTodayBuyTimes);
            break;
        case eCDTResetMolinForMaterial: ResetHero(player); break;
        default: break;
    }
}

// A cost of 300 with 120 diamonds leaves 180 missing, and the seller's window is told that number;
// with exactly 300 nothing is missing and the purchase goes on. A local player must exist, which
// holds for callers that were given a Player.
bool uiCommonDialog_Tip::CanPay(int64_t cost, eUIGameWndType seller) {
    const int64_t missing = cost - LocalPlayer()->GetDiamond();
    if (missing <= 0) return true;
    if (seller == eWndMax)
        Gui()->ShowDialogTip(GameTxt(eGTDDiamondLess));
    else
        Gui()->ShowWnd(eUIHelpGotoType, seller, eMoneyDiamond, static_cast<int32_t>(missing));
    return false;
}

void uiCommonDialog_Tip::BuyResources() {
    const std::optional<int32_t> cost = ResourceCost();
    // The seller is the spin window if it is open, else the spin result dialog. With neither, a
    // shortage only shows a short message.
    const eUIGameWndType seller = Gui()->IsWndShow(eUISpinType)             ? eUISpinType
                                  : Gui()->IsWndShow(eDialogSpinResultType) ? eDialogSpinResultType
                                                                            : eWndMax;
    if (cost && CanPay(*cost, seller)) Net()->Request_Action(actionOnekeyExchange, _nExtData1, _nExtData2);
}

// At level 99 the price is checked here; from 100 on the check is skipped. Free slots are needed
// at every level, and a failed check ends the method before the reset is requested.
void uiCommonDialog_Tip::ResetHero(const Player& player) {
    if (player.GetMaxMapLev() < kFreeResetLevel && !CanPay(Tables()->GetMolinConfig()->_uResetMolinCostDiamond)) return;
    if (FreeSlots(player) < _COMMON_REWARD_NEED_SLOTS_)
        return Gui()->ShowDialogTip(GameTxt(eGTDKeepMoreBackpackEmptySlots));
    Net()->Request_Action(actionMolinReset, _nExtData1);
}

void uiCommonDialog_Tip::OnClickExitBattle(uint32_t uRestartFlag) {
    Screens().BattleResult().SetHandExitFlag();
    // Ending the fight forgets its block, which a restarted fight must still clear when it is won.
    Player* player = LocalPlayer();
    GameMapBlock* block = player ? player->GetBattleGameBlock() : nullptr;
    GameBattle* battle = App()->GetGameBattle();
    // The activity is known only from what LeaveFighting returns, and it decides below whether the
    // block and the team selection matter.
    const _eActivityType activity = battle->LeaveFighting(false, true);
    battle->LeaveBattle();
    if (player && GobalFun::isAdventureCopymap(activity)) {
        // A restart puts the saved block back; a plain exit stores null, so no block stays behind.
        player->SetBattleGameBlock(uRestartFlag != 0 ? block : nullptr);
        if (uRestartFlag != 0) {
            Gui()->HideWnd(eUINolveType);
            Gui()->ShowWnd(eUISelectTeamType, activity);
        }
    }
    OnClickClose();
}

}  // namespace tarnvale
