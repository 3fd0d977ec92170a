/*
 * Shows twelve places of goods for the selected currency shop and opens the item window for a
 * purchase. The tab index doubles as the shop type, so it selects the currency, the row of slot
 * words in the player's record and the badge. UpdateUIInfo decodes each slot word into a shop row
 * and a race, and UpdateGood draws the good and binds its buttons with the values of that draw.
 * Tab changes go through OnClickTab, which keeps the index in range before the redraw that relies
 * on it.
 */
#include "ui/shop/guiShop.h"

#include "core/screens/Screens.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "data/tables/ShopDataConfig.h"
#include "model/Molin.h"
#include "ui/events/Destinations.h"
#include "ui/framework/ServerDay.h"
#include "ui/framework/Ui.h"
#include "ui/items/ItemRules.h"
#include "ui/items/guiItemDesc.h"
#include "ui/shop/Purchases.h"

namespace tarnvale {
namespace {

const WindowClass<guiShop> kWindow("layouts/shop/Shop");

constexpr size_t _UI_SHOPITEM_COL_MAX_ = 2;
constexpr size_t _UI_SHOPITEM_COL_ITEMS_MAX_ = 6;
constexpr size_t kGoods = _UI_SHOPITEM_COL_MAX_ * _UI_SHOPITEM_COL_ITEMS_MAX_;
constexpr size_t kBetterMarks = 3;
/// By `_eShopType`.
constexpr std::array<uint32_t, 5> kCurrencies{eMoneyCoin, eMoneyExpidition, eMoneyPvp, eMoneyGuild, eMoneyMolinCoin};

// A slot word holds the good's row above the race that was rolled for equipment.
const ShopData* RowOf(uint32_t word) {
    // For example, 0x00070002 holds shop row 7 and race 2. The shift leaves the row and the mask
    // in RaceOf leaves the race.
    return Tables()->GetShopConfig()->GetShopData(word >> 16);
}
uint32_t RaceOf(uint32_t word) {
    return word & 0xFFFF;
}

// A good sells as one lot: a single bit per slot records the sale, so the result is either the
// full count or 0. With a count of 5 it's 5 before the purchase and 0 after it. A count of 0 in
// the row means the good doesn't run out.
uint32_t CountLeft(const _stPlayerData& data, const ShopData& row, size_t slot) {
    if (row._uItemCnt == 0) return guiShop::kUnlimited;
    // The type is tested first because it indexes the mask array.
    const bool sold = row._eType < eShopTypeMax && (data.arrShopItemBuyMask[row._eType] & GobalFun::GetBitsMask(slot));
    return sold ? 0 : row._uItemCnt;
}

// Looks for the highest price number among the slots, without comparing currencies, then checks
// the balance in that good's own currency. Empty slots are skipped, and a shop without goods or
// with a highest price of 0 gives false.
bool CanAffordDearest(const Player& player, uint32_t shop) {
    const ShopData* dearest = nullptr;
    for (size_t slot = 0; slot < kGoods; ++slot) {
        const ShopData* row = RowOf(player.GetPlayerData()->arrShopInfo[shop][slot]);
        if (row && (!dearest || row->_uPrice >= dearest->_uPrice)) dearest = row;
    }
    return dearest && dearest->_uPrice != 0 && player.GetMoney(dearest->_uPriceType) > dearest->_uPrice;
}

bool IsFirstNormalGoodOnSale(const _stPlayerData& data) {
    const ShopData* row = RowOf(data.arrShopInfo[eShopTypeNormal][0]);
    return row && row->_idItem != 0 && CountLeft(data, *row, 0) != 0;
}

// The hero must match the rolled race and the profession, and the good must beat what is worn in
// that slot. An empty slot counts as worse than anything; equal quality isn't an improvement. The
// good must be equipment, which UpdateBetterFor ensures.
bool IsBetterFor(const Molin& hero, const Item& good, uint32_t race) {
    const ItemData& row = *good.GetData();
    if (uint32_t(hero.GetData()->uRace) != race) return false;
    if (uint32_t(hero.GetData()->ucEquipmentProfessionType) != row._uEquipmentProfessionType) return false;
    const Item* worn = hero.GetEquipment(row._subType);
    return !worn || good.GetItemQualityLev() > worn->GetItemQualityLev();
}

}  // namespace

void guiShop::OnCreate() {
    _shelf = Require("Image(Context)/Image (Info)");
    // Takes as many tabs as there are currencies, so a tab index is valid in kCurrencies.
    _tabs = RequireAll<Button>(GetNode(), "Image(Context)/Image (Menu)/Button ({0})", kCurrencies.size());
    _goods = RequireAll(_shelf, "Grid/Good ({0})", kGoods);
    InitRichInfo();
    for (uint32_t tab = 0; tab < _tabs.size(); ++tab) ResetButton(_tabs[tab], [this, tab] { OnClickTab(tab); });
    OnClick("Image(Context)/Button(Back)", [this] { OnClickBack(); });
    OnClick("Image(Context)/Image (Info)/Button (Reflash)", [this] { OnClickReflash(); });
}

void guiShop::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    Audio()->Play(AudioBackground, "bg_003");
    if (!LocalPlayer()) return;
    for (int32_t tab = 0; tab < std::ssize(_tabs); ++tab) {
        // True when both sides agree: if the guild shop was asked for, its tab alone is visible;
        // otherwise the others are visible and the guild tab is hidden.
        SetShown(_tabs[tab], (tab == eShopTypeGuild) == (nData1 == eShopTypeGuild));
    }
    OnClickTab(nData1);
}

void guiShop::OnUpdate() {
    if (EveryNthFrame(kCountDownFrames)) UpdateCountdown();
}

void guiShop::UpdateUIInfo() {
    const Player* player = LocalPlayer();
    if (!IsShowing() || !player) return;
    UpdateRichInfo();
    for (uint32_t type = 0; type < _arrMoneys.size(); ++type) {
        if (!_arrMoneys[type]) continue;
        // Diamonds stay visible in all shops, next to the currency of the selected one. The parent
        // is hidden so that the whole counter goes, not just its text.
        SetShown(_arrMoneys[type]->GetNode()->Parent(), type == eMoneyDiamond || type == kCurrencies[_idxMenuTab]);
    }
    UpdateCountdown();
    UpdateRefreshButton(*player);
    SelectTab(_tabs, _idxMenuTab);
    for (size_t slot = 0; slot < kGoods; ++slot) UpdateGood(*player, slot);
    // The guide points at the first place whichever tab shows, for as long as the normal shop's first good lasts.
    SetShown(_goods.front(), "Slot/new", _bHelpGotoFlag && IsFirstNormalGoodOnSale(*player->GetPlayerData()));
    UpdateHelpRedPoint();
}

void guiShop::UpdateCountdown() {
    FormatFill(_shelf, "Time", GobalFun::FormatLeaveTime(SecondsLeftToday(), false));
}

void guiShop::UpdateRefreshButton(const Player& player) {
    const std::vector<uint32_t>& costs = Tables()->GetShopConfig()->_listReflashCostDiamond;
    SetShown(_shelf, "Button (Reflash)", _idxMenuTab == eShopTypeNormal && !costs.empty());
    // Guards the subtraction below: for an empty list, size minus one would wrap around to a huge
    // index.
    if (costs.empty()) return;
    const size_t bought = player.GetPlayerData()->arrShopTodayReflashTime[_idxMenuTab];
    // The price rises with today's refreshes and stays at the last entry. With costs 20, 50 and
    // 100, no refresh yet shows 20, and five refreshes show 100.
    FormatFill(_shelf, "Button (Reflash)/TextMeshPro Text", costs[std::min(bought, costs.size() - 1)]);
}

void guiShop::UpdateGood(const Player& player, size_t slot) {
    Node* cell = _goods[slot];
    const uint32_t word = player.GetPlayerData()->arrShopInfo[_idxMenuTab][slot];
    const ShopData* row = RowOf(word);
    const std::shared_ptr<Item> good = row && row->_idItem != 0 ? Item::ForDisplay(row->_idItem) : nullptr;
    SetShown(cell, good != nullptr);
    if (!good) return;

    const uint32_t left = CountLeft(*player.GetPlayerData(), *row, slot);
    // An unlimited good gets an overlay of 0 instead of the large marker value.
    good->GetInfo()->usOverlay = left == kUnlimited ? 0 : left;
    Button* icon = cell->Require<Button>("Slot");
    UpdateItemSlot(icon, good.get());
    SetText(cell, "Name", good->GetData()->getName());
    SetText(cell, "Price/Cost", MoneyLabel(row->_uPriceType, std::to_string(row->_uPrice)));
    SetShown(cell, "Discount", row->_uDiscount != 0);
    // The table stores tenths, so 3 is shown as 30%.
    SetText(cell, "Discount/Value", Format("{0}%", row->_uDiscount * 10));
    SetShown(cell, "SoldOut", left == 0);
    SetGray(icon->GetNode(), left == 0);
    for (Button* button : {icon, cell->Require<Button>()}) {
        // The shared pointer is captured so that the display item lives as long as the button's
        // action, which passes on a raw pointer. The count is the one from this draw and is
        // renewed by the next UpdateUIInfo.
        ResetButton(button, [this, good, id = row->_idShop, left] {
            left == 0 ? OnClickBuyEmpty() : OnClickBuyItem(good.get(), id, left);
        });
    }
    UpdateBetterFor(player, cell, *good, RaceOf(word));
}

void guiShop::UpdateBetterFor(const Player& player, const Node* cell, const Item& good, uint32_t race) {
    const std::vector<Button*> marks = RequireAll<Button>(cell, "Better/Hero ({0})", kBetterMarks);
    size_t used = 0;
    // The equipment test sits in the loop condition, so for other goods no hero is examined and
    // the marks are all hidden below. Marks fill from the left in team order, and further matching
    // heroes are dropped once they are used up.
    for (int32_t position = 0; good.GetData()->isEquipment() && position < int32_t{kTeamSlots}; ++position) {
        Molin* hero = player.GetMolin(player.GetPlayerData()->GetTeamSettting(eActivityTypeCampaign, position));
        if (!hero || used >= marks.size() || !IsBetterFor(*hero, good, race)) continue;
        UpdateHeroSlot(marks[used], hero);
        // The mark is too small for a level; the portrait says who would wear it.
        SetShown(marks[used++]->GetNode(), "TextMeshPro Text(level)", false);
    }
    for (size_t i = 0; i < marks.size(); ++i) SetShown(marks[i], i < used);
}

bool guiShop::IsRedPointLogic(uint32_t index) {
    const Player* player = LocalPlayer();
    // Starts after the normal shop, which has no badge by price. A shop answers to its own tab
    // index and to a shared one: kGuildBadge for the guild shop, kAnyBadge for the rest. An index
    // that finds nothing here goes on to the base class.
    for (uint32_t shop = eShopTypeExpedition; player && shop < kCurrencies.size(); ++shop) {
        const bool asked = index == shop || index == (shop == eShopTypeGuild ? kGuildBadge : kAnyBadge);
        if (asked && CanAffordDearest(*player, shop)) return true;
    }
    return uiGameWnd::IsRedPointLogic(index);
}

void guiShop::UpdateHelpRedPoint() {
    if (!IsShowing()) return;
    for (uint32_t tab = 0; tab < _tabs.size(); ++tab) SetShown(_tabs[tab]->GetNode(), "new", IsRedPointLogic(tab));
    uiGameWnd::UpdateHelpRedPoint();
}

void guiShop::OnClickTab(uint32_t tab) {
    // An index outside the shops falls back to 0. A negative value from Show arrives as a large
    // unsigned number and is caught too.
    _idxMenuTab = tab < kCurrencies.size() ? tab : 0;
    UpdateUIInfo();
}

void guiShop::OnClickReflash() {
    Gui()->ShowWnd(eUICommonType, eCDTShopReflash, _idxMenuTab);
}

void guiShop::OnClickBuyItem(Item* item, uint32_t idShopData, uint32_t uLeaveCnt) {
    // The window is opened first and then filled with the item, the shop row and the count left.
    Gui()->ShowWnd(eUIItemDescType);
    Gui()->GetItemDescWnd()->ShowItemInfo(item, eUIShopType, idShopData, uLeaveCnt);
}

void guiShop::OnClickBuyEmpty() {
    Gui()->ShowTips(GameTxt(eGTDShopItemEmpty), Color::Green(), true);
}

void guiShop::OnClickBack() {
    OnClickClose();
    // The guide flag is handed on and cleared in one step, so it applies to a single return.
    ReturnHome(std::exchange(_bHelpGotoFlag, false));
}

}  // namespace tarnvale
