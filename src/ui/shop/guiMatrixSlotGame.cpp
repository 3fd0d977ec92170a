/*
 * Shows a fund, a set of packs and a prize board for one game kind, one tab at a time, and plays a
 * running light over the board after a spin. UpdateUIInfo fills the selected tab from the market
 * table and the player's record. A spin leaves through OnClickGo as a request; its reply enters at
 * OnSlotSpinResult, which queues the cells to light, and DelaySlotLight then takes one per tick
 * until the queue is empty, shows the won items and redraws. The flag _bSlotLighting ties this
 * together by holding back new spins and board redraws while the light runs. Badges are computed
 * from the same helpers that the tabs use.
 */
#include "ui/shop/guiMatrixSlotGame.h"

#include <algorithm>

#include "core/screens/Screens.h"
#include "data/tables/DroptableDataConfig.h"
#include "data/tables/MarketDataConfig.h"
#include "ui/framework/Ui.h"
#include "ui/items/ItemRules.h"
#include "ui/shop/Funds.h"
#include "ui/shop/Purchases.h"
#include "ui/shop/RewardTotals.h"

namespace tarnvale {
namespace {

const WindowClass<guiMatrixSlotGame> kWindow("layouts/shop/GemMatrixSlotGame");

enum Tab : int32_t { kTabFund, kTabPacks, kTabBoard };

constexpr size_t kItemSlots = 3;
constexpr uint32_t kFirstCostSprite = 56;
// The light visits up to ten cells, then blinks five times with an on and an off tick for each
// blink. That makes at most 10 + 5 * 2 = 20 ticks of 0.1 seconds, about two seconds in total.
constexpr size_t kWanderingSteps = 10;
constexpr size_t kBlinks = 5;
// Lies beyond the board's cell indices, so as a queue entry it matches no cell and turns the
// lights off for one tick.
constexpr uint32_t kNoCell = 0x7FFFFFFF;
constexpr float kLightSeconds = 0.1f;

// Gives 10000, 20000 and 30000 for tabs 0, 1 and 2, which keeps tab badges apart from the small
// game kind values that share the same index parameter.
constexpr uint32_t BadgeOf(uint32_t tab) {
    return 10000 * (tab + 1);
}

// Null when the kind has fewer packs than the window has cells. The kind itself isn't checked and
// must be a valid array index.
const MarketItemData* PackRow(uint32_t kind, size_t cell) {
    const std::vector<uint32_t>& packs = MarketTable()._arrMatrixSlotPack[kind];
    return cell < packs.size() ? MarketTable().GetData(packs[cell]) : nullptr;
}

/// The spin's cost is paid in backpack items, whatever the cost item's id: that is where the reply takes them from.
uint32_t OwnedCostItems(const Player& player, uint32_t kind) {
    return player.GetBackPackage()->QueryItemAmount(MarketTable().arrMatrixCost[kind].uKey1);
}

// Owning exactly the cost is enough. Dereferences the local player, so callers must have checked
// for one.
bool CanPayForSpin(uint32_t kind) {
    return OwnedCostItems(*LocalPlayer(), kind) >= MarketTable().arrMatrixCost[kind].uKey2;
}

bool IsWon(const Player& player, uint32_t kind, uint32_t cell) {
    return player.GetPlayerData()->arrMatrixSlotGameMask[kind] & GobalFun::GetBitsMask(cell);
}

// The badge rule for one tab: the board asks for a payable spin, the packs look at the first pack
// alone, and the fund asks for a claimable step. The diamond kind has no fund here, so its fund
// tab gives false before a fund type is chosen.
bool HasSomethingToDo(uint32_t kind, uint32_t tab) {
    if (tab == kTabBoard) return CanPayForSpin(kind);
    if (tab == kTabPacks) return PackRow(kind, 0) && PurchasesLeft(*PackRow(kind, 0)) > 0;
    return kind != eMSGDiamondType &&
           ClaimableFundSteps(kind == eMSGGemType ? eMarketItemFundTypeGem : eMarketItemFundTypePet).Any();
}

}  // namespace

void guiMatrixSlotGame::OnCreate() {
    _fund = Require("Image(Context)/Image (Fund)");
    _packs = Require("Image(Context)/Image (Pack)");
    _board = Require("Image(Context)/Image (Slot)");
    _tabs = RequireAll<Button>(GetNode(), "Image(Context)/Image (Menu)/Button ({0})", _UI_MENU_TAB_MAX_);
    _cells = RequireAll(_board, "Image(List)/ItemSlot ({0})", _UI_SLOT_MAX_CELL_);
    InitRichInfo();

    CloseOnClick("Image(Context)/Button(Back)");
    for (int32_t tab = 0; tab < std::ssize(_tabs); ++tab) ResetButton(_tabs[tab], [this, tab] { OnClickMenuTab(tab); });
    ResetButton(_fund->Require<Button>("Button(buy)"), [this] { OnClickFundBuy(); });
    ResetButton(_fund->Require<Button>("Button(Onekey)"), [this] { OnClickFundOnekeyGetReward(); });
    ResetButton(_board->Require<Button>("Button (Reset)"), [this] { OnClickReset(); });
    ResetButton(_board->Require<Button>("Button (Go)"), [this] { OnClickGo(); });
    for (uint32_t cell = 0; cell < _UI_PACK_MAX_CELL_; ++cell) {
        ResetButton(_packs->Require<Button>(Format("Cell ({0})/Button (buy)", cell)),
                    [this, cell] { OnClickPackBuy(cell); });
    }
}

void guiMatrixSlotGame::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    UpdateUIInfo();
}

void guiMatrixSlotGame::UpdateUIInfo() {
    if (!IsShowing() || !CanShowOffers()) return;
    UpdateRichInfo();
    SelectTab(_tabs, _idxMenuTab);
    SetShown(_fund, _idxMenuTab == kTabFund);
    SetShown(_packs, _idxMenuTab == kTabPacks);
    SetShown(_board, _idxMenuTab == kTabBoard);
    if (_idxMenuTab == kTabFund) UpdateFundUIInfo();
    if (_idxMenuTab == kTabPacks) UpdatePackUIInfo();
    if (_idxMenuTab == kTabBoard) UpdateMatrixSlotUIInfo(*LocalPlayer());
    UpdateHelpRedPoint();
}

void guiMatrixSlotGame::UpdateFundUIInfo() {
    const MarketItemData* row = MarketTable().GetDataByFundType(_eCurrentFundType);
    if (!row) return;
    for (const char* label : {"Value (0)", "Value (1)"}) FormatFill(_fund, label, row->uDiscountShowValue);
    SetText(_fund, "Button(buy)/TextMeshPro Text", PriceText(*row));

    RewardTotals::OfPaidTrack(_eCurrentFundType)
        .Draw(*this, RequireAll<Button>(_fund, "Grid (item)/Slot ({0})", kItemSlots));
    // Exactly one of the two buttons is visible. The claim button stays after the purchase even
    // when nothing is ready, and it also appears before the purchase if a step can already be
    // claimed.
    const bool claiming = IsFundBought(_eCurrentFundType) || ClaimableFundSteps(_eCurrentFundType).Any();
    SetShown(_fund, "Button(Onekey)", claiming);
    SetShown(_fund, "Button(buy)", !claiming);
    FillList(_fund->Require<RecyclingList>("Image(List)/List"),
             MarketTable()._arrFundIAPRewardDroptable[_eCurrentFundType].size(), true);
}

void guiMatrixSlotGame::UpdatePackUIInfo() {
    for (uint32_t i = 0; i < _UI_PACK_MAX_CELL_; ++i) {
        Node* cell = _packs->Require(Format("Cell ({0})", i));
        const MarketItemData* row = PackRow(_eMSGType, i);
        SetShown(cell, row != nullptr);
        // A cell without a pack is already hidden, so its old contents may stay.
        if (!row) continue;
        const uint32_t left = PurchasesLeft(*row);
        SetText(cell, "Name", row->_gtTitle.GetText());
        FormatFill(cell, "Limit", PurchasesLeftText(*row));
        SetShown(cell, "Button (buy)", left > 0);
        SetText(cell, "Button (buy)/TextMeshPro Text", PriceText(*row));
        SetText(cell, "Image (double)/Value", ValueText(*row));
        SetShown(cell, "Image (empty)", left == 0);
        UpdateRewardSlot(row->_idDropTable, RequireAll<Button>(cell, "Grid (item)/Slot ({0})", kItemSlots));
    }
}

void guiMatrixSlotGame::UpdateMatrixSlotUIInfo(const Player& player) {
    // A redraw during the animation would switch the light off, and could mark the new cell as won
    // before the light settles on it. DelaySlotLight redraws at the end.
    if (_bSlotLighting) return;
    const std::vector<uint32_t>& rewards = MarketTable()._arrMatrixSlotRewardDroptable[_eMSGType];
    for (uint32_t cell = 0; cell < _cells.size(); ++cell) {
        // The layout has 26 cells, while the reward list decides how many are used: with 20
        // rewards, cells 20 to 25 are hidden.
        SetShown(_cells[cell], cell < rewards.size());
        if (cell >= rewards.size()) continue;
        Button* slot = _cells[cell]->Require<Button>();
        UpdateRewardSlot(rewards[cell], {&slot, 1});
        SetShown(_cells[cell], "Image (Light)", false);
        SetShown(_cells[cell], "Image (Got)", IsWon(player, _eMSGType, cell));
    }
    const DataPairUint& cost = MarketTable().arrMatrixCost[_eMSGType];
    // The icon number is the first cost sprite plus the game kind, so kind 1 uses sprite 57. The
    // text is owned over needed, such as 7/5.
    const std::string label = Format("<sprite={0}>{1}/{2}", kFirstCostSprite + uint32_t(_eMSGType),
                                     OwnedCostItems(player, _eMSGType), uint32_t{cost.uKey2});
    SetText(_board, "Button (Go)/Cost", guiManager::GetOverlayColorString(label, CanPayForSpin(_eMSGType)));
}

void guiMatrixSlotGame::OnSlotSpinResult(uint32_t uGameType, uint32_t idxSlot, const ItemList& listItem) {
    // The kind comes with the reply and indexes the reward lists and the player's masks, so it's
    // checked before use.
    if (!LocalPlayer() || uGameType >= eMSGTypeMax) return;
    _listSpinResult = listItem;
    std::vector<uint32_t> unwon;
    for (uint32_t cell = 0; cell < MarketTable()._arrMatrixSlotRewardDroptable[uGameType].size(); ++cell) {
        if (!IsWon(*LocalPlayer(), uGameType, cell)) unwon.push_back(cell);
    }
    _listBingoFlash.clear();
    // Draws without repetition, since a picked cell leaves the pool. With four cells still open
    // the light wanders over just four; with none it goes straight to blinking.
    while (!unwon.empty() && _listBingoFlash.size() < kWanderingSteps) {
        const auto pick = unwon.begin() + GobalFun::GetRandom(0, static_cast<int32_t>(unwon.size()));
        _listBingoFlash.push_back(*pick);
        unwon.erase(pick);
    }
    for (size_t blink = 0; blink < kBlinks; ++blink) _listBingoFlash.insert(_listBingoFlash.end(), {idxSlot, kNoCell});
    // If the light is already running, its pending timer goes on with the new queue. Starting a
    // second timer would take entries at double speed.
    if (!std::exchange(_bSlotLighting, true)) Invoke("DelaySlotLight", kLightSeconds, [this] { DelaySlotLight(); });
}

// Handles one queue entry and arms itself for the next. The call that finds the queue empty ends
// the chain, so the last entry also stays for a full tick.
void guiMatrixSlotGame::DelaySlotLight() {
    if (_listBingoFlash.empty()) {
        if (!_listSpinResult.empty()) {
            Gui()->ShowWnd(eUICommonType);
            Screens().Common().ShowRewardResult(_listSpinResult);
        }
        // Must be cleared before UpdateUIInfo, or the board would refuse the redraw and the new
        // cell would stay without its won mark.
        _bSlotLighting = false;
        return UpdateUIInfo();
    }
    for (uint32_t cell = 0; cell < _cells.size(); ++cell) {
        // Compares with the front entry, so that entry may be removed only after the loop.
        SetShown(_cells[cell], "Image (Light)", cell == _listBingoFlash.front());
    }
    _listBingoFlash.pop_front();
    Invoke("DelaySlotLight", kLightSeconds, [this] { DelaySlotLight(); });
    Audio()->Play(AudioUI, "ui_slot_light");
}

bool guiMatrixSlotGame::IsRedPointLogic(uint32_t index) {
    if (!LocalPlayer() || !CheckSystemOpen(eSLockGodWeapon)) return false;
    const uint32_t stamp = Kernel()->GetMsgCallbackTimes();
    const auto cached = _dicRPCache.find(index);
    // An answer is reused until the kernel's message count moves on. The checks above run before
    // the cache, so a missing player or a closed system takes effect at once.
    if (cached != _dicRPCache.end() && cached->second.stamp == stamp) return cached->second.on;
    return (_dicRPCache[index] = {stamp, ComputeBadge(index)}).on;
}

bool guiMatrixSlotGame::ComputeBadge(uint32_t index) const {
    // An index below eMSGTypeMax asks about that whole kind, so one tab with something to do is
    // enough. Otherwise the index must equal a tab's badge: 20000 tests just the packs of this
    // window's own kind, and 40000 matches no tab and gives false.
    const bool wholeKind = index < eMSGTypeMax;
    const uint32_t kind = wholeKind ? index : uint32_t(_eMSGType);
    // The gem and pet kinds each need their own system open. The diamond kind passes with the
    // general check in IsRedPointLogic.
    if (kind != eMSGDiamondType && !CheckSystemOpen(kind == eMSGGemType ? eSGemLand : eSPetLand)) {
        return false;
    }
    for (uint32_t tab = 0; tab < _UI_MENU_TAB_MAX_; ++tab) {
        if ((wholeKind || index == BadgeOf(tab)) && HasSomethingToDo(kind, tab)) return true;
    }
    return false;
}

void guiMatrixSlotGame::UpdateHelpRedPoint() {
    if (!IsShowing()) return;
    for (uint32_t tab = 0; tab < _tabs.size(); ++tab) {
        SetShown(_tabs[tab]->GetNode(), "new", IsRedPointLogic(BadgeOf(tab)));
    }
    // Asks for the same index as the tab above, so the button and its tab agree.
    SetShown(_fund, "Button(Onekey)/new", IsRedPointLogic(BadgeOf(kTabFund)));
    SetShown(_board, "Button (Go)/new", IsRedPointLogic(BadgeOf(kTabBoard)));
}

void guiMatrixSlotGame::OnClickMenuTab(int32_t tab) {
    _idxMenuTab = tab;
    UpdateUIInfo();
}

void guiMatrixSlotGame::OnClickFundBuy() {
    BuyProduct(MarketTable().GetDataByFundType(_eCurrentFundType));
}

void guiMatrixSlotGame::OnClickFundOnekeyGetReward() {
    ClaimAllFundSteps(_eCurrentFundType);
}

void guiMatrixSlotGame::OnClickPackBuy(uint32_t cell) {
    if (HasPurchaseManager() && RequireFreeSlots()) BuyOrClaim(PackRow(_eMSGType, cell));
}

void guiMatrixSlotGame::OnClickGo() {
    // A spin during the animation is refused, because its reply would replace the items and the
    // queue before the first result was shown.
    if (_bSlotLighting || !LocalPlayer() || !RequireFreeSlots() || !CanPayForSpin(_eMSGType)) return;
    Net()->Request_Action(actionMatrixSlotGameSpin, _eMSGType, OwnedCostItems(*LocalPlayer(), _eMSGType));
}

void guiMatrixSlotGame::OnClickReset() {
    if (!LocalPlayer()) return;
    const uint32_t cost = MarketTable()._uMatrixSlotGameResetCostDiamond;
    // Holding exactly the cost is enough. Nothing is paid here: the dialog opened below receives
    // the cost and the game kind.
    if (LocalPlayer()->GetDiamond() < cost) return Gui()->ShowDialogTip(GameTxt(eCDTDiamondLess));
    Gui()->ShowWnd(eUICommonType, eCDTResetMatrixSlotGame, cost, _eMSGType);
}

}  // namespace tarnvale
