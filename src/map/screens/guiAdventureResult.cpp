/*
 * Sums up a run and carries out the player's choice at its end. The mode given to Show decides
 * which buttons appear, while the two other values are kept as the block's position and sent along
 * with the finish and revival requests. UpdateUIInfo rebuilds the gains, the choices and the log
 * from the player's data. A revival either goes straight through as a free one or passes through
 * the confirm panel, where it can be paid for in diamonds.
 */
#include "map/screens/guiAdventureResult.h"

#include "data/tables/GameDataConfig.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MapLevelConfig.h"
#include "map/screens/RunRules.h"
#include "platform/ChannelInterface.h"
#include "ui/framework/Ui.h"
#include "ui/items/ItemRules.h"
#include "ui/shop/MonthCards.h"
#include "ui/shop/Purchases.h"

namespace tarnvale {
namespace {

// The list is padded to this many cells, so a run with few gains still fills the grid.
constexpr size_t kLeastCells = 20;
// Bounds the table lookups in LevelsInStage, which therefore never reports more than ten.
constexpr uint32_t kMostLevelsInStage = 10;
enum ExitReason : uint32_t { kLeft = 1, kGaveUp = 2 };
// Goes out with eCABlockClear, the action that also clears ordinary blocks; this value tells the
// end of the stage apart.
constexpr uint32_t kFinishStage = 2;

const WindowClass<guiAdventureResult> kWindow("layouts/map/AdventureResult");

// Compares each balance with the one in arrCopymapMoneyRecord and lists only increases. Trader
// coins get no entry of their own but are converted into coins: at a rate of 10, 500 coins and 3
// trader coins count as 530, and against a record of 450 the gain is 80.
ItemList MoneyGains(const Player& player) {
    ItemList gains;
    for (uint32_t kind = 1; kind <= kLastCurrencyId; ++kind) {
        if (kind == eMoneyExp || kind == eMoneyLuxuryPass || kind == eMoneyTraderCoin || kind == eMoneyHerbsCoin)
            continue;
        uint32_t amount = player.GetMoney(kind);
        if (kind == eMoneyCoin) amount += player.GetMoney(eMoneyTraderCoin) * GameDataConfig::_uTraderCoinToCoin;
        const uint32_t before = player.GetPlayerData()->arrCopymapMoneyRecord[kind];
        // The comparison comes before the subtraction because the amounts are unsigned: a balance
        // that fell would otherwise wrap to a huge gain.
        if (auto gain = amount > before ? Item::ForDisplay(kind, amount - before) : nullptr) gains.push_back(gain);
    }
    return gains;
}

/// Money, then the items that outlast the run, with equipment last.
ItemList Gains(const Player& player) {
    ItemList gains = MoneyGains(player);
    // Equipment is gathered apart so that it alone is sorted by quality; the other items stay in
    // backpack order behind the money.
    ItemList equipment;
    for (const auto& item : player.GetBackPackage()->_listItem) {
        const ItemData* row = item->GetData();
        if (row && row->_uAdventureFlag == 0) (row->isEquipment() ? equipment : gains).push_back(item);
    }
    SortByQuality(equipment);
    gains.insert(gains.end(), equipment.begin(), equipment.end());
    return gains;
}

// Walks up from the stage's first level until a level belongs to another stage or has no row. With
// a stage on levels 5 to 8, levels 5, 6, 7 and 8 match and 9 does not, which gives 4.
uint32_t LevelsInStage(uint32_t kind, const MapLevelData& first) {
    uint32_t count = 0;
    for (; count < kMostLevelsInStage; ++count) {
        const MapLevelData* begin = Tables()->GetMapLevelConfig()->GetStageLevelBegin(kind, first.uMapLevel + count);
        if (!begin || begin->uStageLevel != first.uStageLevel) break;
    }
    return count;
}

// The bit marks the free revival as used, so a clear bit means that it is still there.
bool HasFreeRevival(const Player& player) {
    return !(RunOf(player).uMask & GobalFun::GetBitsMask(eCMTReliveFlag));
}

bool RevivesWithoutVideo(const Player& player) {
    return HasFreeRevival(player) && player.IsRewardVideoSkip();
}

uint32_t ReliveCost() {
    return Tables()->GetGameConfig()->_uReliveCostDiamond;
}

}  // namespace

void guiAdventureResult::OnCreate() {
    _tfContext = Require("Image(Context)");
    _lvsItem = _tfContext->Require<RecyclingList>("Image (Info)/Image(List)/List");
    // One label for each kind of log entry, so UpdateLog can use the same index for the label and
    // for the run's data.
    _arrCopymapLogTxt = RequireAll<Text>(_tfContext, "Image (Info)/Image (log)/Image ({0})/TextMeshPro Text", eCLTMax);
    CloseOnClick("Image(Context)/Button(Back)");

    _tfOperations = _tfContext->Require("Image (Info)/Button (op)");
    ResetButton(_tfOperations->Require<Button>("Button(Stop)"), [this] { OnClickStopAdventure(); });
    ResetButton(_tfOperations->Require<Button>("Button(Dead)"), [this] { OnClickDeadAdventure(); });
    ResetButton(_tfOperations->Require<Button>("Button(Relive)"), [this] { OnClickReliveAdventure(); });
    ResetButton(_tfOperations->Require<Button>("Button(Finish)"), [this] { OnClickFinishAdventure(); });

    _tfReliveConfirm = Require("Image(RelifeConfirm)");
    const std::string tips = "Image(RelifeConfirm)/Image(Tips)/";
    OnClick(tips + "Image(BG)/Button", [this] { OnClickCloseRelifeConfirm(); });
    OnClick(tips + "Grid (Buttons)/Button (Cost)", [this] { OnClickRelifeConfirmCost(); });
    OnClick(tips + "Grid (Buttons)/Button (Free)", [this] { OnClickRelifeConfirmFree(); });
    OnClick(tips + "Grid (Buttons)/Button (Video)", [this] { OnClickRelifeConfirmVideo(); });
}

void guiAdventureResult::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    // Stored before UpdateUIInfo, which reads the mode to choose the buttons.
    _nExtData1 = nData1;
    _nExtData2 = nData2;
    _nExtData3 = nData3;
    UpdateUIInfo();
}

void guiAdventureResult::UpdateUIInfo() {
    const Player* player = LocalPlayer();
    if (!IsShowing() || !player) return;
    // Rebuilt before FillList, which takes its cell count from it. GetFilterItem serves from the
    // same list, so the two must not drift apart.
    _listItemFilter = Gains(*player);
    FillList(_lvsItem, std::max(_listItemFilter.size(), kLeastCells), true);
    UpdateChoices(*player);
    UpdateLog(*player);
    if (_tfReliveConfirm->IsActiveSelf()) UpdateReliveConfirm(*player);
}

// Shows one set of buttons per mode. After a defeat there is no back button, so the player has to
// give up or revive; leaving and finishing both keep it.
void guiAdventureResult::UpdateChoices(const Player& player) {
    const bool leaving = _nExtData1 == eResultLeave;
    const bool dead = _nExtData1 == eResultAllDead;
    const bool finished = _nExtData1 == eResultStageFinished;
    SetShown(_tfContext, "Image (dead)", dead);
    SetShown(_tfContext, "Image (normal)", leaving || finished);
    SetShown(_tfContext, "Button(Back)", leaving || finished);
    SetShown(_tfContext, "Image (Info)/TextMeshPro Text (finishtip)", finished);
    SetShown(_tfOperations, "Button(Finish)", finished);
    SetShown(_tfOperations, "Button(Stop)", leaving);
    SetShown(_tfOperations, "Button(Dead)", dead);
    SetShown(_tfOperations, "Button(Relive)", dead);
    // Hidden in every mode; the price of a paid revival stands on the confirm panel instead.
    SetShown(_tfOperations, "Button(Relive)/TextMeshPro Text (cost)", false);
    const bool free = RevivesWithoutVideo(player);
    SetShown(_tfOperations, "Button(Relive)/TextMeshPro Text (video)", free);
    SetShown(_tfOperations, "Button(Relive)/TextMeshPro Text (video)/Image", free);
    if (free) FormatFill(_tfOperations, "Button(Relive)/TextMeshPro Text (video)", ReliveCost());
    FormatFill(_tfOperations, "Button(Stop)/TextMeshPro Text (cost)",
               Tables()->GetGameConfig()->_uReturnCityCostDiamond);
}

// The entry for levels is filled apart because its text takes two numbers, the levels done and the
// levels in the stage; the others take one. Without a row for the stage's start, that label keeps
// its former text.
void guiAdventureResult::UpdateLog(const Player& player) {
    const _stCopymapInfo& run = RunOf(player);
    const MapLevelData* first =
        Tables()->GetMapLevelConfig()->GetStageLevelBegin(run.getCurrentCopymapType(), run.uLevel);
    if (first)
        FormatFill(_arrCopymapLogTxt[eCLTLevels], uint32_t{run.arrCopymapLogData[eCLTLevels]},
                   LevelsInStage(run.getCurrentCopymapType(), *first));
    for (size_t i = eCLTLevels + 1; i < _arrCopymapLogTxt.size(); ++i)
        FormatFill(_arrCopymapLogTxt[i], uint32_t{run.arrCopymapLogData[i]});
}

// Free excludes the two other buttons. Otherwise the paid button is there, joined by the video one
// while the free revival is unused and a video is ready. Once the free revival is used, paying is
// the only way left.
void guiAdventureResult::UpdateReliveConfirm(const Player& player) {
    const Node* buttons = _tfReliveConfirm->Require("Image(Tips)/Grid (Buttons)");
    const bool free = RevivesWithoutVideo(player);
    SetShown(buttons, "Button (Free)", free);
    SetShown(buttons, "Button (Video)", !free && HasFreeRevival(player) && Channel()->IsRewardVideoReady(false));
    SetShown(buttons, "Button (Cost)", !free);
    FormatFill(buttons, "Button (Cost)/TextMeshPro Text (cost)", ReliveCost());
}

Item* guiAdventureResult::GetFilterItem(int32_t idx) const {
    return EntryAt(_listItemFilter, idx);
}

void guiAdventureResult::Depart() {
    OnClickClose();
    Audio()->Play(AudioEffect, "chuansong");
}

// Closes the window at once and does not wait for an answer to the request.
void guiAdventureResult::Exit(uint32_t reason) {
    if (Player* player = LocalPlayer()) Net()->Request_CopymapAction(player, false, eCAExit, reason);
    Depart();
}

void guiAdventureResult::OnClickStopAdventure() {
    Exit(kLeft);
}

void guiAdventureResult::OnClickDeadAdventure() {
    Exit(kGaveUp);
}

void guiAdventureResult::OnClickFinishAdventure() {
    if (Player* player = LocalPlayer())
        Net()->Request_CopymapAction(player, true, eCABlockClear, kFinishStage, 0, 0, 0, 0, _nExtData2, _nExtData3);
    Depart();
}

// Sends the player's present diamond balance along with the choice between free and paid.
void guiAdventureResult::RequestRelive(Player& player, bool free) const {
    Net()->Request_CopymapAction(&player, true, eCAReliveTeam, player.GetDiamond(), free, 0, 0, 0, _nExtData2,
                                 _nExtData3);
}

void guiAdventureResult::OnClickReliveAdventure() {
    const Player* player = LocalPlayer();
    if (!player) return;
    // A player who may skip videos gets no confirm panel: the channel is told that a video has
    // finished, without one being shown.
    if (RevivesWithoutVideo(*player))
        Channel()->OnRewardVideoFinish();
    else
        ShowRelifeConfirmLayer();
}

void guiAdventureResult::ShowRelifeConfirmLayer() {
    // Activated first, since UpdateUIInfo fills the confirm panel only while it is active.
    _tfReliveConfirm->SetActive(true);
    UpdateUIInfo();
}

void guiAdventureResult::OnClickCloseRelifeConfirm() {
    _tfReliveConfirm->SetActive(false);
}

void guiAdventureResult::OnClickRelifeConfirmCost() {
    Player* player = LocalPlayer();
    if (!player) return;
    if (player->GetDiamond() >= ReliveCost()) {
        RequestRelive(*player, false);
        return OnClickCloseRelifeConfirm();
    }
    // Too few diamonds lead to a purchase instead. The confirm panel stays open, so the player can
    // press the button again afterwards.
    BuyProduct(MonthCard::Row(false));
}

void guiAdventureResult::OnClickRelifeConfirmFree() {
    if (!LocalPlayer()) return;
    OnVideoFinish();
    OnClickCloseRelifeConfirm();
}

void guiAdventureResult::OnClickRelifeConfirmVideo() {
    Channel()->ShowRewardVideo(false);
    OnClickRelifeConfirmFree();
}

// Besides answering the end of a video, this is called directly by the free button, so both ways
// send the same request.
void guiAdventureResult::OnVideoFinish() {
    if (Player* player = LocalPlayer()) RequestRelive(*player, true);
}

}  // namespace tarnvale
