/*
 * Shared helpers for shop windows: they start purchases, build price and limit texts and count
 * what the player has bought. Paid products go through the purchase manager and free ones through
 * a game action, and both paths do nothing when there is no manager. Purchase counts are only read
 * from the player's record here.
 */
#include "ui/shop/Purchases.h"

#include "core/app/GameApplication.h"
#include "data/tables/MarketDataConfig.h"
#include "model/Player.h"
#include "platform/ChannelInterface.h"
#include "platform/store/MyIAPManager.h"
#include "ui/framework/Ui.h"

namespace tarnvale {

bool HasPurchaseManager() {
    return Purchaser() != nullptr;
}

bool CanShowOffers() {
    return LocalPlayer() && HasPurchaseManager();
}

const MarketDataConfig& MarketTable() {
    return *Tables()->GetMarketConfig();
}

void BuyProduct(const MarketItemData* row) {
    if (row && HasPurchaseManager()) Purchaser()->BuyProductEx(row->_id);
}

void BuyOrClaim(const MarketItemData* row) {
    // A null row also goes this way, since BuyProduct ignores it.
    if (!row || row->_uRMBCost != 0) return BuyProduct(row);
    if (HasPurchaseManager()) Net()->Request_Action(actionIAPGetForTestOrFree, row->_id);
}

std::string PriceText(const MarketItemData& row) {
    // Built from the table as the text to use without a manager, and handed to the manager
    // otherwise.
    const std::string listed = Channel()->GetCurrencyCode() + std::to_string(row._uRMBCost);
    return HasPurchaseManager() ? Purchaser()->GetLocalizedPriceString(row._szProductId, listed) : listed;
}

std::string PurchasesLeftText(const MarketItemData& row) {
    const uint32_t left = PurchasesLeft(row);
    return guiManager::GetOverlayColorString(Format("{0}/{1}", left, row._uLimitTimes), left > 0);
}

std::string ValueText(const MarketItemData& row) {
    return Format("{0}%", row.uDiscountShowValue);
}

std::string OfferTimeText(uint32_t seconds) {
    return GobalFun::FormatLeaveTime(seconds, false);
}

void SetTabTitle(const Button* tab, const MarketItemData& row) {
    for (const char* label : {"TextMeshPro Text", "Image (select)/TextMeshPro Text"})
        SetText(tab->GetNode(), label, row._gtTitle.GetText());
}

uint32_t PurchasesMade(const MarketItemData& row) {
    if (!LocalPlayer()) return 0;
    const auto& counts = LocalPlayer()->GetPlayerData()->arrMarketItemLimit;
    // An index outside the record counts as no purchases.
    return row._uLimitIndex < counts.size() ? counts[row._uLimitIndex] : 0;
}

uint32_t PurchasesLeft(const MarketItemData& row) {
    // Purchases beyond the limit give 0 and do not wrap: limit 3 with 5 made leaves 3 - 3.
    return row._uLimitTimes - std::min(row._uLimitTimes, PurchasesMade(row));
}

}  // namespace tarnvale
