/*
 * Serves many kinds of confirmation and notice with one dialog of three panels. ShowCommonInfo
 * shows the remains or the pause panel for their own kinds; for the others it asks WordingOfKind
 * for the texts and buttons and fits the panel to the description. Kinds that need the player's
 * data are passed on to WordingOfOffer. Choosing the words can also change the stored kind and
 * data: a refresh records its price, and an offer that cannot be made turns into eCDTUnknow.
 */
#include "ui/framework/dialogs/uiCommonDialog_Tip.h"

#include "data/tables/ActivityConfig.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/InbornConfig.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MarketDataConfig.h"
#include "data/tables/MissionActivityConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "data/tables/ShopDataConfig.h"
#include "data/tables/VipConfig.h"
#include "data/tables/XGameplayDataConfig.h"
#include "platform/ChannelInterface.h"
#include "ui/framework/Ui.h"

namespace tarnvale {
namespace {

/// How the player may say no, beside the OK button.
enum Refusal { kTapOutside, kCross, kCancel, kNoRefusal };
// Used in place of a text id, this hides the OK button and shows the hint instead.
constexpr uint32_t kNoButton = 0;

const LayoutComponent<uiCommonDialog_Tip> kComponent("uiCommonDialog_Tip");

// The unsigned difference is cast back to a signed number, so 5 prices and 7 purchases give -2 and
// not a huge count.
int32_t PurchasesLeft(const std::vector<uint32_t>& prices, uint32_t bought) {
    return static_cast<int32_t>(prices.size() - bought);
}

// Empty if there is no guild or the role is not a member of it.
std::string GuildMemberName(uint32_t idRole) {
    _stGuildInfo* guild = Kernel()->GetGuildInfo();
    const auto member = guild ? guild->GetGuildMember(idRole) : nullptr;
    return member ? Literal(member->szName) : "";
}

// True for a leader with no other member left; the player then reads the text about dissolving the
// guild, not the one about leaving it.
bool IsLastInGuild(const _stPlayerData& data) {
    const _stGuildInfo* guild = Kernel()->GetGuildInfo();
    return data.ucGuildJob == eGuildJobLeader && guild && guild->listGuildMember.size() < 2;
}

// One channel has no service button at all, which the caller sees as kNoButton.
uint32_t ServiceButtonText() {
    if (Channel()->IsCNCP()) return kNoButton;
    return Channel()->IsCN() ? eGTDServiceQQGrounp : eGTDServiceCenter;
}

}  // namespace

// What a kind of dialog says and which buttons it has. The kinds fill it by position, so the order
// of the fields must not change; fields left out keep the usual warning title and button texts.
struct uiCommonDialog_Tip::Wording {
    std::string description;
    Refusal refusal = kTapOutside;
    uint32_t title = eGTDWarnTip;
    uint32_t ok = eGTDComfirm;
    uint32_t cancel = eGTDCancel;
};

void uiCommonDialog_Tip::OnCreate() {
    _tfTip = Require("Image(Context)/Image(Tips)");
    _tfExitBattle = Require("Image(Context)/Image(ExitBattle)");
    _tfRemainTips = Require("Image(Context)/Image(RemainTips)");
    _txtCTTitle = _tfTip->Require<Text>("Image(BG)/TextMeshPro Text");
    _txtCTDesc = _tfTip->Require<Text>("TextMeshPro Text(desc)");
    _btnClose = _tfTip->Require<Button>("Image(BG)/Button");
    _btnCTOk = _tfTip->Require<Button>("Grid (Buttons)/Button (Ok)");
    _btnCTCancel = _tfTip->Require<Button>("Grid (Buttons)/Button (Cancel)");
    // Taken from the layout before any resizing, as the least height that FitDescription may set.
    _nInitializePosHeight = FloatToInt(_tfTip->Size().y);

    const Node* pause = _tfExitBattle->Require("Grid (Buttons)");
    ResetButton(_btnCTOk, [this] { OnClickCommonTipsOk(); });
    // Leaving and restarting share one handler and differ only in the number passed.
    ResetButton(pause->Require<Button>("Button (Exit)"), [this] { OnClickExitBattle(0); });
    ResetButton(pause->Require<Button>("Button (Restart)"), [this] { OnClickExitBattle(1); });
    // The root button, the crosses and the cancel buttons all end in OnClickClose, so a refusal
    // has the same effect whichever way it is given.
    for (Button* button : {Require<Button>(""), _btnClose, _btnCTCancel, pause->Require<Button>("Button (Cancel)"),
                           _tfRemainTips->Require<Button>("Image(BG)/Button")})
        ResetButton(button, [this] { OnClickClose(); });
}

void uiCommonDialog_Tip::ShowCommonInfo(_eCommonDialogType eType, int32_t nData1, int32_t nData2,
                                        const std::string& szTip) {
    // The base call comes first because WordingOfKind reads the kind and the data from members,
    // not from these parameters.
    uiCommonDialog::ShowCommonInfo(eType, nData1, nData2, szTip);
    // The dialog is reused, so the panel of the last kind has to go before another one is shown.
    for (Node* panel : {_tfTip, _tfExitBattle, _tfRemainTips}) panel->SetActive(false);
    if (eType == eCDTRemainTips) return ShowRemainsTips(nData1);
    if (eType == eCDTExitBattle) return _tfExitBattle->SetActive(true);

    // Fetched before anything is drawn, since this step may change the kind as well as the second
    // data word.
    const Wording wording = WordingOfKind();
    _tfTip->SetActive(true);
    _txtCTTitle->SetText(GameTxt(wording.title));
    _txtCTDesc->SetText(wording.description);
    SetShown(_btnCTOk, wording.ok != kNoButton);
    // The hint takes the place of the OK button, so exactly one of them is visible.
    SetShown(_tfTip, "Hint", wording.ok == kNoButton);
    if (wording.ok != kNoButton) SetText(_btnCTOk->GetNode(), kLabel, GameTxt(wording.ok));
    SetShown(_btnCTCancel, wording.refusal == kCancel);
    SetText(_btnCTCancel->GetNode(), kLabel, GameTxt(wording.cancel));
    SetShown(_btnClose, wording.refusal == kCross);
    // A tap outside is turned off only for kNoRefusal. Kinds with a cross or a cancel button can
    // be dismissed by it too.
    Require<Button>("")->SetInteractable(wording.refusal != kNoRefusal);
    // Has to come after the description is set, because it measures that text.
    FitDescription();
}

// Handles the kinds that can be worded without a player. Whatever it does not know goes to
// WordingOfOffer, or keeps the text already on the label when there is no player.
auto uiCommonDialog_Tip::WordingOfKind() -> Wording {
    const int32_t d1 = _nExtData1;
    const int32_t d2 = _nExtData2;
    switch (_eCDType) {
        case eCDTUnknow: return {.description = m_szTip, .ok = kNoButton};
        case eCDTipLoginRequestError:
            // Details of the error, if there are any, follow the general message in square
            // brackets. OK is the only way on, as a tap outside is off as well.
            return {GameTxt(eGTDServerErrorPleaseRetry) + (m_szTip.empty() ? "" : Format("[{0}]", m_szTip)), kNoRefusal,
                    eGTDWarnTip, eGTDNetworkDisconnectReconnect};
        case eCDTGameNotice: return {m_szTip, kTapOutside, eGTDGameNotice};
        case eCDTService: return {GameTxt(eGTDLoginServiceTxt), kCross, eGTDWarnTip, ServiceButtonText()};
        case eCDTTextDesc:
        case eCDTTextDescTop: return {GameTxt(d1)};
        case eCDTTextDescNetworkEvent: return {GameTxt(d1), kNoRefusal};
        case eCDTSpinRateDesc: return {Tables()->GetMarketConfig()->gtRateDesc.GetText(), kTapOutside, eGTDRateTitle};
        case eCDTExpeditionReset: return {GameTxt(eGTDResetExpeditionDesc), kCross, eGTDResetExpeditionProgress};
        case eCDTHeroMissionQuick: return {GameTxt(eGTDHeroMissionQuick, d2), kCancel};
        case eCDTKickGuildMember: return {GameTxt(eGTDGuildKickConfrim, GuildMemberName(d1)), kCancel};
        case eCDTStoreOnekeyDecomposeTips: return {GameTxt(eGTDEquiupmentDecomposeOnekey), kCancel};
        case eCDTAdventureTeamNotFullTip:
            return {GameTxt(eGTDAdventureTeamNotFull), kCancel, eGTDWarnTip, eGTDAdventureAdjust,
                    eGTDAdventureContinue};
        case eCDTReflashHeroMission: return {GameTxt(eGTDReflashMissionTip, d1), kCross};
        case eCDTHeroLevelLimitGoUpgrade: return {GameTxt(eGTDHeroLevelNeed, d1), kCross, eGTDWarnTip, eGTDGotoUpgrade};
        case eCDTHeroLevelLimitGoUpgradeAdventure:
            return {GameTxt(eGTAdventureLimitLevelHeroNeed, d1), kCross, eGTDWarnTip, eGTDGotoUpgrade};
        // The second data word picks one of several consecutive texts, and the first is filled
        // into it.
        case eCDTResetMatrixSlotGame: return {GameTxt(eGTDResetMatrixSlotGameI + d2, d1), kCross};
        case eCDTComplainConfirm: return {GameTxt(eGTDChatComplain), kCancel};
        case eCDTAwakenWaringTip: return {GameTxt(eAwakenHeroWarningTip), kCancel};
        default: return LocalPlayer() ? WordingOfOffer(*LocalPlayer()) : Wording{_txtCTDesc->GetText()};
    }
}

// Words the kinds that depend on the player's data or on price tables. Prices are read from the
// tables when the dialog opens, so the text shows what applies at that moment.
auto uiCommonDialog_Tip::WordingOfOffer(const Player& player) -> Wording {
    const int32_t d1 = _nExtData1;
    const _stPlayerData& data = *player.GetPlayerData();
    const GameDataConfig& game = *Tables()->GetGameConfig();
    const MarketDataConfig& market = *Tables()->GetMarketConfig();
    const MolinDataConfig& heroes = *Tables()->GetMolinConfig();
    switch (_eCDType) {
        case eCDTSuperPasscardBuyLevel:
            return {GameTxt(eGTDPasscardBuyLevelDesc, market._uLuxuryLevelCostDiamond), kCross,
                    eGTDPasscardBuyLevelTitle};
        case eCDTShopReflash: return WordingOfShopRefresh(player);
        case eCDTPvpBuyTicket: {
            const auto& prices = Tables()->GetActivityConfig()->vecPvpTicketCostDiamond;
            // The length of the price list is the number of tickets that can be bought in a day,
            // so what is left is that length less today's purchases.
            return {GameTxt(eGTDPvpBuyTicketDesc, d1, PurchasesLeft(prices, data.ucTodayPvpTicketBuyTimes)), kCross,
                    eGTDPvpBuyTicketTitle};
        }
        case eCDTPeakPvpBuyTicket: {
            const auto& prices = Tables()->GetXGameplayDataConfig()->listTicketCostDiamonds;
            return {GameTxt(eGTDPeakPvpBuyTicketDesc, d1, PurchasesLeft(prices, data.ucTodayPeakTicketBuyTimes)),
                    kCross, eGTDPeakPvpBuyTicketTitle};
        }
        case eCDTExtendMolinSlotsCap:
            return {GameTxt(eGTDExtendSizeDesc, player.GetExtendMolinSlotsCost(), game._uMolinExtendSlotsOneTime),
                    kCross, eGTDExtendSizeTitle};
        case eCDTBreakGuild:
            if (IsLastInGuild(data)) return {GameTxt(eGTDGuildDimissDesc), kCross, eGTDGuildDimissTitle};
            return {GameTxt(eGTDGuildExitDesc), kCross, eGTDGuildExitTitle};
        case eCDTSignRewardLater: {
            const DataPairUint& cost = game.stLoginRewardSignCost;
            return {GameTxt(eGTDSignLaterDesc, cost.uKey1 - 1, cost.uKey2.GetVal()), kCancel, eGTDSignLaterTitle};
        }
        case eCDTBuyResources: {
            // No cost means that the item is unknown. The lookup of its name below relies on this
            // check and does not test for null again.
            const std::optional<int32_t> cost = ResourceCost();
            if (!cost) return {"", kCancel, eGTDResourceLess};
            const std::string& name = Tables()->GetItemConfig()->GetItemData(d1)->getName();
            // The price shown is at least 1: 10 pieces at 0.04 diamonds cost 0.4, which is cut to
            // 0 and shown as 1.
            return {GameTxt(eGTDResourceLessDesc, std::max(*cost, 1), _nExtData2, name), kCancel, eGTDResourceLess};
        }
        case eCDTComfirmResetSpinRace:
            // The race comes from the caller and is used as an index below, so a value out of
            // range is turned away first.
            if (d1 < 0 || d1 >= eRaceMax) return Disarm({"", kCancel});
            return {GameTxt(eGTDResetSpinRace, market.uRaceResetCostDiamond, heroes._arrMolinRaceName[d1].GetText()),
                    kCancel};
        case eCDTBuyResources2:
            // The first data word is the type of the window that wants to buy, and that window
            // supplies the text about what is needed. Without the window there is nothing to
            // offer.
            if (const uiGameWnd* buyer = Gui()->GetWnd(eUIGameWndType{d1}))
                return {buyer->GetOnekeyMaterialNeedTip(), kCancel, eGTDResourceLess};
            return Disarm({"", kCancel, eGTDResourceLess});
        case eCDTInbornReset:
            return {GameTxt(eGTDResetInborn, Tables()->GetInbornConfig()->_uInbornRsetCostDiamond), kCancel};
        case eCDTBuyDice:
            // The product is formed in 64 bits, so a large amount cannot overflow it; 5 dice at 60
            // diamonds come to 300.
            return {GameTxt(eGTDBuyDice, int64_t{Tables()->GetMissionActivityConfig()->uDiceDiamond} * d1, d1), kCross};
        case eCDTSpeedBowBuy: return {GameTxt(eGTSpeedBowBuyTip, d1, game._uSpeedBowBuyOneTimes), kCross};
        case eCDTResetMolinForMaterial:
            return {GameTxt(eGTResetHeroContext, heroes._uResetMolinCostDiamond), kCross, eGTResetHeroTitle};
        default: return {_txtCTDesc->GetText()};
    }
}

// Finds the price of the next refresh and stores it in the second data word, where it stays for
// use after the dialog has been drawn.
auto uiCommonDialog_Tip::WordingOfShopRefresh(const Player& player) -> Wording {
    const auto saying = [](std::string text) { return Wording{std::move(text), kCross, eGTDReflashShop}; };
    const auto& refreshes = player.GetPlayerData()->arrShopTodayReflashTime;
    const std::vector<uint32_t>& prices = Tables()->GetShopConfig()->_listReflashCostDiamond;
    // The cast turns a negative shop number into a very large one, so a single comparison rejects
    // both ends. An empty price list has to be caught here too, since the last entry is read
    // below.
    if (static_cast<size_t>(_nExtData1) >= refreshes.size() || prices.empty() || !player.GetVipData())
        return Disarm(saying(""));

    const uint32_t used = refreshes[_nExtData1];
    const uint32_t limit = player.GetVipData()->_uShopReflashPerdayLimitTimes;
    // Once the prices run out the last one holds: with 10, 20 and 50, the first refresh costs 10
    // and the sixth 50.
    _nExtData2 = prices[std::min<size_t>(used, prices.size() - 1)];
    // A limit of 0 counts as no limit: the text names only the price, and the offer stands however
    // many refreshes were used.
    if (limit == 0) return saying(GameTxt(eGTDReflashDesc2, _nExtData2));
    if (used < limit) return saying(GameTxt(eGTDReflashDesc1, _nExtData2, limit - used));
    // The day's refreshes are used up, so the kind is cleared and no longer stands for a purchase.
    // This is an ordinary case, which is why it does not go through Disarm and its warning.
    _eCDType = eCDTUnknow;
    return saying(GameTxt(eGTDReflashTimeEmpty));
}

// Turns the dialog into one without a purpose and hands the wording back, so that callers can do
// both in one return statement.
auto uiCommonDialog_Tip::Disarm(Wording wording) -> Wording {
    // Logged before the kind is overwritten, or the message would name eCDTUnknow each time.
    Log::Warning("dialog {0} has nothing to show for {1}", int32_t{_eCDType}, _nExtData1);
    _eCDType = eCDTUnknow;
    return wording;
}

// Empty for an unknown item, otherwise the price of the wanted amount with the fraction cut off:
// 25 pieces at 0.3 diamonds come to 7.
std::optional<int32_t> uiCommonDialog_Tip::ResourceCost() const {
    const ItemData* item = Tables()->GetItemConfig()->GetItemData(_nExtData1);
    if (!item) return std::nullopt;
    const double cost = item->_fOnekeyDiamond * _nExtData2;
    // Casting a double that does not fit the integer is undefined, so the range is tested first. A
    // result that is not a number fails the test as well.
    return std::abs(cost) <= INT32_MAX ? static_cast<int32_t>(cost) : INT32_MIN;
}

void uiCommonDialog_Tip::ShowRemainsTips(int32_t idItemData) {
    _tfRemainTips->SetActive(true);
    const std::shared_ptr<Item> item = Item::ForDisplay(idItemData);
    Button* slot = _tfRemainTips->Require<Button>("ItemSlot118");
    SetShown(slot, item != nullptr);
    if (!item) {
        // Called only for the warning and the cleared kind; the empty wording it returns is not
        // needed.
        Disarm({});
        return;
    }
    UpdateItemSlot(slot, item.get());
    SetText(_tfRemainTips, "TextMeshPro Text(name)", item->GetData()->getName());
    SetText(_tfRemainTips, "TextMeshPro Text(desc)", item->GetData()->getDesc());
}

// Grows the panel with its text, between the height of the layout and nine tenths of the screen.
// The width stays as it is.
void uiCommonDialog_Tip::FitDescription() {
    constexpr float kScreenShare = 0.9f;
    constexpr float kTextShare = 0.456f;
    constexpr float kFrameShare = 0.544f;
    // In design units a screen taller than 16:9 is 1280 wide, and any other 720 high.
    const float tallest = std::nearbyint(Gui()->GetNode()->Size().y) * kScreenShare;
    // With a layout height of 400 the limit for the text is 182.4. A text of 150 leaves the panel
    // at 400, and one of 300 asks for 300 * 1.544, about 463.
    const auto least = static_cast<float>(_nInitializePosHeight);
    const float text = _txtCTDesc->PreferredHeight();
    // The screen's cap is applied first and the least height last, so the panel never gets smaller
    // than in the layout. On a screen 720 high a text of 500 would need 772 and is held at 648.
    const float height =
        text >= kTextShare * least ? std::max(std::min(text * kFrameShare + text, tallest), least) : least;
    _tfTip->SetSize({_tfTip->Size().x, std::trunc(height)});
}

}  // namespace tarnvale
