#pragma once

#include <cstdint>
#include <string>

// The purchase manager as a window needs it. It exists only once the store's services are up.
namespace tarnvale {

struct MarketItemData;

bool HasPurchaseManager();
/// Starts a real-money purchase; nothing without the manager or the row.
void BuyProduct(const MarketItemData* row);
/// The price as the store words it.
std::string PriceText(const MarketItemData& row);
/// How often the local player has bought a row in its current period.
uint32_t PurchasesMade(const MarketItemData& row);
uint32_t PurchasesLeft(const MarketItemData& row);

}  // namespace tarnvale
