// The market's fixed rows: special packs, diamonds under the VIP bar, discounts and the month cards.

#include "data/tables/DroptableDataConfig.h"
#include "data/tables/MarketDataConfig.h"
#include "data/tables/VipConfig.h"
#include "ui/framework/ServerDay.h"
#include "ui/framework/Ui.h"
#include "ui/framework/widgets/ButtonWidgets.h"
#include "ui/shop/MonthCards.h"
#include "ui/shop/Purchases.h"
#include "ui/shop/RewardTotals.h"
#include "ui/shop/guiMarket.h"

namespace tarnvale {
namespace {

// Fills the pages whose cells stand for fixed rows of the market table: special packs, diamonds,
// discounts and month cards. For the first three, a cell's position selects its row through
// RowOfCell, which hides the cell if there is none. The buttons are then tied to the row's id and
// lead to OnClickMarketItemBuy, while month cards go to BuyProduct. The drawing methods expect a
// local player and are reached through guiMarket::UpdateUIInfo.
constexpr size_t kPackSlots = 3;
constexpr size_t kWeekPackSlots = 4;
constexpr std::string_view kPrice = "Button/TextMeshPro Text";
constexpr std::string_view kName = "TextMeshPro Text (name)";
constexpr std::string_view kDaysLeft = "TextMeshPro Text (leaveday)";

/// The row that a cell stands for; a cell without one is hidden.
const MarketItemData* RowOfCell(Node* cell, eMarketItemType type, _eMarketLimitType period, size_t index) {
    const MarketItemData* row = MarketTable().GetDataByTypeAndIndex(type, period, index);
    // Callers must still test the result, since a hidden cell comes with a null row.
    SetShown(cell, row != nullptr);
    if (row) SetSprite(cell, "Picture", row->GetIcon());
    return row;
}

// The bonus is open while the row has a first-purchase drop table and its bit is not yet in the
// buy mask. The test for a zero bit matters: without it, a row whose id has no bit would look
// unbought forever.
bool HasFirstPurchaseBonus(const MarketItemData& row) {
    const uint32_t bit = GobalFun::GetBitsMask(row._id);
    return row._idFirstTimeRewardDropTable != 0 && bit != 0 &&
           !(LocalPlayer()->GetPlayerData()->uMarketItemBuyMask & bit);
}

void DrawVipBar(const Node* page, const Player& player) {
    const VipConfig& table = *Tables()->GetVipConfig();
    const _stPlayerData& record = *player.GetPlayerData();
    const VipData* current = table.GetVipData(record.ucVipLevel);
    const VipData* next = table.GetVipData(record.ucVipLevel + 1);
    // A level without a table entry leaves the whole bar as it was.
    if (!current) return;
    SetText(page, "Image (viplev)", std::to_string(record.ucVipLevel));
    SetShown(page, "TextMeshPro Text (vip)", next != nullptr);
    SetShown(page, "TextMeshPro Text (free)", next != nullptr);
    Image* bar = page->Require<Image>("Track/Image (bar)");
    // At the top level there is no next threshold, so the bar is full, both texts are already
    // hidden, and the code below may rely on next.
    if (!next) return bar->SetFillAmount(1);

    const uint32_t points = player.GetMoney(eMoneyVipPoints);
    // Counts from the current level's threshold. If the levels need 300 and 1000 points and the
    // player has 450, gained is 150, span is 700 and 550 are still missing. The two std::min calls
    // keep the unsigned subtractions from wrapping when the points lie outside that range. The
    // next level must need more points than the current one, or span is no usable divisor.
    const uint32_t gained = points - std::min(points, current->_uPointsNeed);
    const uint32_t span = next->_uPointsNeed - current->_uPointsNeed;
    bar->SetFillAmount(static_cast<float>(gained) / static_cast<float>(span));
    FormatFill(page, "TextMeshPro Text (vip)", span - std::min(span, gained), next->_uLevel);
    const std::vector<uint32_t>& daily = table._listContinueRewardPoint;
    // Reads the entry after the current login count and stays on the last one when the table runs
    // out: with 7 entries, 3 login days read index 4 and 10 days read index 6.
    FormatFill(page, "TextMeshPro Text (free)",
               daily.empty() ? 0 : daily[std::min<size_t>(record.uLoginDays + 1, daily.size() - 1)]);
}

void DrawMonthCard(const Node* panel, const MonthCard& card) {
    FormatFill(panel, "TextMeshPro Text (now)", card.diamondsNow, card.diamondsNow);
    FormatFill(panel, "TextMeshPro Text (day)", card.diamondsDaily, card.potionsDaily);
    SetText(panel, kPrice, PriceText(*card.row));
    SetShown(panel, kDaysLeft, card.secondsLeft > 0);
}

}  // namespace

void guiMarket::BindPacks() {
    const Node* special = _pages[kSpecialTab];
    _specialTabs = BindMenu(special, _UI_SPECAIL_MENU_TAB_MAX_, &guiMarket::OnClickSpecailMenuTab);
    // Day cells must go in before week cells, because UpdateSpecailPackUIInfo and
    // UpdateHelpRedPoint tell the two apart by position alone.
    _specialCells = RequireAll(special, "Image (iap)/Grid (day)/Cell ({0})", kDayPackCells);
    for (Node* cell :
         RequireAll(special, "Image (iap)/Grid (month)/Cell ({0})", _UI_MARKET_SPECIAL_CELL_MAX_ - kDayPackCells))
        _specialCells.push_back(cell);
    Bind(kDiamondTab, "Button(vip)", [this] { OnClickVipLevel(); });
    Bind(kMonthcardTab, "Image (iap)/Button (monthcard)/Button", [this] { OnClickBuyMonthcard(0); });
    Bind(kMonthcardTab, "Image (iap)/Button (supermonthcard)/Button", [this] { OnClickBuyMonthcard(1); });
}

// Shared by the special and the discount packs. It writes no price, which is left to the caller
// because the two pages treat it differently.
void guiMarket::DrawLimitedPack(const Node* cell, const MarketItemData& row, size_t slots) {
    SetText(cell, kName, row._gtTitle.GetText());
    FormatFill(cell, "TextMeshPro Text (limit)", PurchasesLeftText(row));
    UpdateRewardSlot(row._idDropTable, RequireAll<Button>(cell, "Grid (items)/Slot ({0})", slots));
    Button* buy = cell->Require<Button>("Button");
    const bool soldOut = PurchasesLeft(row) == 0;
    uiButtonDisable::Of(buy)->SetDisable(soldOut);
    // A sold-out pack gets no handler as well as the disabled look.
    if (soldOut) return ResetButton(buy, nullptr);
    // Captures the id and not the row, so the row is looked up again at the click.
    ResetButton(buy, [this, id = row._id] { OnClickMarketItemBuy(id); });
}

void guiMarket::UpdateSpecailPackUIInfo() {
    const Node* page = _pages[kSpecialTab];
    SelectTab(_specialTabs, _idxSpecailMenuTab);
    SetShown(page, "Image (iap)/Grid (day)", _idxSpecailMenuTab == 0);
    SetShown(page, "TextMeshPro Text (daytime)", _idxSpecailMenuTab == 0);
    SetShown(page, "Image (iap)/Grid (month)", _idxSpecailMenuTab == 1);
    SetShown(page, "TextMeshPro Text (monthtime)", _idxSpecailMenuTab == 1);

    for (size_t i = 0; i < _specialCells.size(); ++i) {
        Node* cell = _specialCells[i];
        // The position is turned back into a period and an index: cell 3 is day pack 3, cell 4 is
        // week pack 0 and cell 9 is week pack 5.
        const bool daily = i < kDayPackCells;
        const MarketItemData* row =
            RowOfCell(cell, eMarketItemTypeSpecailLimit, daily ? eMLTDay : eMLTWeek, daily ? i : i - kDayPackCells);
        if (!row) continue;
        DrawLimitedPack(cell, *row, daily ? kPackSlots : kWeekPackSlots);
        SetShown(cell, "Image (empty)", PurchasesLeft(*row) == 0);
        // A row that costs nothing gets no price text, and its discount mark is hidden.
        if (row->_uRMBCost != 0) SetText(cell, kPrice, PriceText(*row));
        SetShown(cell, "Image (discount)", row->_uRMBCost != 0);
        SetText(cell, "Image (discount)/TextMeshPro Text", ValueText(*row));
    }
    UpdateSpecailLeaveTime();
}

// Called by the full redraw and by OnUpdate. Both texts are written although one is hidden, so the
// other is current when the sub-tab changes.
void guiMarket::UpdateSpecailLeaveTime() {
    const Node* page = _pages[kSpecialTab];
    FormatFill(page, "TextMeshPro Text (daytime)", OfferTimeText(SecondsLeftToday()));
    FormatFill(page, "TextMeshPro Text (monthtime)", OfferTimeText(Kernel()->GetWeekEndLeaveTime()));
}

void guiMarket::UpdateDiamondPackUIInfo() {
    const Node* page = _pages[kDiamondTab];
    DrawVipBar(page, *LocalPlayer());
    for (size_t i = 0; i < _UI_MARKET_DIAMOND_CELL_MAX_; ++i) {
        Node* cell = page->Require(Format("Grid/Cell ({0})", i));
        const MarketItemData* row = RowOfCell(cell, eMarketItemTypeDiamond, eMLTUnknow, i);
        if (!row) continue;
        ResetButton(
            cell->Require<Button>("Button"), [this, id = row->_id] { OnClickMarketItemBuy(id); }, PriceText(*row));
        const bool doubled = HasFirstPurchaseBonus(*row);
        SetShown(cell, "Image (double)", doubled);
        const DroptableData* contents = Droptable(row->_idDropTable);
        // Without a drop table only the amount is skipped; the button, price and double mark are
        // already set.
        if (!contents) continue;
        const uint32_t diamonds = contents->GetItemOverlayAmount(eMoneyDiamond);
        if (doubled) {
            // The base amount is passed twice, so a pack of 60 diamonds reads as 60 and 60. The
            // first-purchase drop table itself is not read here.
            FormatFill(cell, kName, diamonds, diamonds);
        } else {
            SetText(cell, kName, Format("<sprite=0>{0}", diamonds));
        }
    }
}

void guiMarket::UpdateSuperDiscountUIInfo() {
    for (size_t i = 0; i < _UI_MARKET_SUPERDISCOUNT_CELL_MAX_; ++i) {
        Node* cell = _pages[kDiscountTab]->Require(Format("Image (iap)/Grid/Cell ({0})", i));
        const MarketItemData* row = RowOfCell(cell, eMarketItemTypeGrow, eMLTMonth, i);
        if (!row) continue;
        DrawLimitedPack(cell, *row, kPackSlots);
        SetText(cell, kPrice, PriceText(*row));
        SetText(cell, "Image (percent)/TextMeshPro Text", ValueText(*row));
    }
}

// The plain card is drawn first, and if its row is not found the super card is not drawn either.
void guiMarket::UpdateMonthcardsUIInfo() {
    const std::optional<MonthCard> plain = MonthCard::Find(false);
    if (!plain) return;
    const Node* panel = _pages[kMonthcardTab]->Require("Image (iap)/Button (monthcard)");
    DrawMonthCard(panel, *plain);
    // Only the plain card is locked while its time is running; the super card's button is left as
    // it is.
    uiButtonDisable::Of(panel->Require<Button>("Button"))->SetDisable(plain->secondsLeft > 0);

    const std::optional<MonthCard> super = MonthCard::Find(true);
    if (!super) return;
    panel = _pages[kMonthcardTab]->Require("Image (iap)/Button (supermonthcard)");
    DrawMonthCard(panel, *super);
    const uint32_t days = super->row->_uContinueDays;
    // Adds up the whole run: 300 diamonds at once and 100 a day for 30 days make 3300. Potions
    // have only a daily part, so 10 a day make 300.
    FormatFill(panel, "TextMeshPro Text (total)", super->diamondsNow + super->diamondsDaily * days,
               super->potionsDaily * days);
    // Whole days, rounded down: a day and a half reads 1, and the last hours read 0 while
    // DrawMonthCard still shows the label.
    FormatFill(panel, kDaysLeft, super->secondsLeft / Calendar::kSecondsPerDay);
}

void guiMarket::OnClickSpecailMenuTab(int32_t idx) {
    _idxSpecailMenuTab = idx;
    UpdateUIInfo();
}

void guiMarket::OnClickBuyMonthcard(uint32_t uType) {
    // Goes straight to BuyProduct, so the free-slot check in OnClickMarketItemBuy does not apply
    // to month cards.
    BuyProduct(MonthCard::Row(uType != 0));
}

}  // namespace tarnvale
