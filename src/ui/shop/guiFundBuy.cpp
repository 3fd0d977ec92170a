/*
 * Sells paid tracks through one of two panels: one with the two passes, and one with a single
 * fund, campaign or tower. Show stores the fund type and picks the panel, UpdateUIInfo draws the
 * panel that is active, and the click handlers hand a table row to Buy. The rows are looked up
 * again for each drawing and each click, so no pointer into the table is kept.
 */
#include "ui/shop/guiFundBuy.h"

#include "data/tables/MarketDataConfig.h"
#include "platform/ChannelInterface.h"
#include "platform/store/MyIAPManager.h"
#include "ui/framework/Ui.h"
#include "ui/items/ItemRules.h"
#include "ui/shop/Purchases.h"
#include "ui/shop/RewardTotals.h"

namespace tarnvale {
namespace {

constexpr size_t kFundSlots = 10;
constexpr std::string_view kPrice = "Button(buy)/TextMeshPro Text";
constexpr std::string_view kPassSlots = "Grid (item)/Slot ({0})";

const WindowClass<guiFundBuy> kWindow("layouts/shop/FundBuy");

const MarketItemData* SuperPass() {
    return MarketTable().GetDataByProductId(MyIAPManager::iap_superpasscard);
}

const MarketItemData* LuxuryPass() {
    return MarketTable().GetDataByProductId(MyIAPManager::iap_luxurypasscard);
}

}  // namespace

void guiFundBuy::OnCreate() {
    _tfIAP = Require("Image(Context)/Image (passcardIap)");
    // The fund panel is itself a close button, and its node is kept for showing and hiding it.
    _tfFundIap = CloseOnClick("Image(Context)/Image (Iapfund)")->GetNode();
    CloseOnClick("Image(Context)/Image (passcardIap)/Button(Back)");
    OnClick("Image(Context)/Image (Iapfund)/Button(buy)", [this] { OnClickFundIapBuy(); });
    const std::string cells = "Image(Context)/Image (passcardIap)/Image (info)/";
    // The cell and the buy button inside it start the same purchase.
    for (const char* part : {"", "/Button(buy)"}) {
        OnClick(cells + "Cell (0)" + part, [this] { OnClickBuySupercard(); });
        OnClick(cells + "Cell (1)" + part, [this] { OnClickBuyLuxuryySupercard(); });
    }
}

void guiFundBuy::Show(int32_t nFund, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nFund, nData2, nData3);
    _nCurrentFundType = eMarketItemFundType{nFund};
    // The panels must be switched before UpdateUIInfo, which asks them what to draw. Fund types
    // other than these three leave both hidden, and nothing is drawn.
    SetShown(_tfFundIap, nFund == eMarketItemFundTypeCampaign || nFund == eMarketItemFundTypeTower);
    SetShown(_tfIAP, nFund == eMarketItemFundTypeLuxuryPass);
    UpdateUIInfo();
}

void guiFundBuy::UpdateUIInfo() {
    if (!IsShowing() || !CanShowOffers()) return;
    if (_tfIAP->IsActiveSelf()) DrawPasses();
    if (_tfFundIap->IsActiveSelf()) DrawFund();
}

void guiFundBuy::DrawPasses() {
    const MarketItemData* row = SuperPass();
    if (!row) return;
    const Node* cell = _tfIAP->Require("Image (info)/Cell (0)");
    SetText(cell, kPrice, PriceText(*row));
    // The first cell lists the sums of the whole paid track, not the row's own drop table as the
    // second cell does. Totals after the sixth have no slot.
    RewardTotals::OfPaidTrack(eMarketItemFundTypeLuxuryPass)
        .Draw(*this, RequireAll<Button>(cell, kPassSlots, _UI_SUPERCARD_SLOTS_MAX_));

    row = LuxuryPass();
    // By now the first cell is complete, so a missing luxury row leaves just the second one
    // undrawn.
    if (!row) return;
    cell = _tfIAP->Require("Image (info)/Cell (1)");
    const float price = Purchaser()->GetLocalizePrice(row->_szProductId, static_cast<float>(row->_uRMBCost));
    // The old price is a percentage of the current one: 250 at a price of 10 gives 2.5 * 10 = 25.
    // The cast comes before the division, which in integers would cut 2.5 down to 2. The numeric
    // price is fetched because the text from PriceText cannot be multiplied.
    SetText(cell, "TextMeshPro Text (oldprice)",
            Channel()->GetCurrencyCode() + Format("{0}", static_cast<float>(row->uDiscountShowValue) / 100 * price));
    SetText(cell, kPrice, PriceText(*row));
    FormatFill(cell, "TextMeshPro Text (leveladdnow)", MarketTable()._uLuxurySuperAddPasscardLevel);
    UpdateRewardSlot(row->_idDropTable, RequireAll<Button>(cell, kPassSlots, _UI_SUPERCARD_SLOTS_MAX_));
}

void guiFundBuy::DrawFund() {
    const MarketItemData* row = MarketTable().GetDataByFundType(_nCurrentFundType);
    if (!row) return;
    // The label nodes carry the fund type in their names, so the layout has to follow the enum.
    for (const eMarketItemFundType kind : {eMarketItemFundTypeCampaign, eMarketItemFundTypeTower})
        SetShown(_tfFundIap, Format("TextMeshPro Text ({0})", kind), kind == _nCurrentFundType);
    SetText(_tfFundIap, kPrice, PriceText(*row));
    RewardTotals::OfPaidTrack(_nCurrentFundType)
        .Draw(*this, RequireAll<Button>(_tfFundIap, "Grid/Slot ({0})", kFundSlots));
}

void guiFundBuy::Buy(const MarketItemData* row) {
    if (!RequireFreeSlots() || !HasPurchaseManager()) return;
    BuyProduct(row);
    // The window closes as soon as the purchase has been started, without waiting for its outcome.
    // It also closes for a null row, which BuyProduct ignores.
    OnClickClose();
}

void guiFundBuy::OnClickBuySupercard() {
    Buy(SuperPass());
}

void guiFundBuy::OnClickBuyLuxuryySupercard() {
    Buy(LuxuryPass());
}

void guiFundBuy::OnClickFundIapBuy() {
    Buy(MarketTable().GetDataByFundType(_nCurrentFundType));
}

}  // namespace tarnvale
