#include "ui/shop/Purchases.h"

#include "core/app/GameApplication.h"
#include "data/tables/MarketDataConfig.h"
#include "model/Player.h"
#include "platform/ChannelInterface.h"

namespace tarnvale {

bool HasPurchaseManager() {
    // TODO(connect MyIAPManager): return PurchaseScreen::IsScreenBound();
    return true;
}

void BuyProduct(const MarketItemData* row) {
    if (!row || !HasPurchaseManager()) return;
    // TODO(connect MyIAPManager::BuyProductEx): the manager's BuyProductEx(row->_id);
}

std::string PriceText(const MarketItemData& row) {
    // TODO(connect MyIAPManager::GetLocalizedPriceString): GetLocalizedPriceString(row._szProductId, the text below)
    return Channel()->GetCurrencyCode() + std::to_string(row._uRMBCost);
}

uint32_t PurchasesMade(const MarketItemData& row) {
    if (!LocalPlayer()) return 0;
    const auto& counts = LocalPlayer()->GetPlayerData()->arrMarketItemLimit;
    return row._uLimitIndex < counts.size() ? counts[row._uLimitIndex] : 0;
}

uint32_t PurchasesLeft(const MarketItemData& row) {
    return row._uLimitTimes - std::min(row._uLimitTimes, PurchasesMade(row));
}

}  // namespace tarnvale
