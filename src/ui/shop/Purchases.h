#pragma once

#include <cstdint>
#include <string>

// The purchase manager as a window needs it. It exists only once the store's services are up.
namespace tarnvale {

class Button;
class MarketDataConfig;
struct MarketItemData;

/// An offer's count-down is redrawn once in so many frames.
inline constexpr uint32_t kCountDownFrames = 10;

const MarketDataConfig& MarketTable();
bool HasPurchaseManager();
/// Whether there is a player to buy, and a purchase manager to name the prices.
bool CanShowOffers();
/// Starts a real-money purchase; nothing without the manager or the row.
void BuyProduct(const MarketItemData* row);
/// The same, but a row without a price is claimed from the server.
void BuyOrClaim(const MarketItemData* row);
/// The price as the store words it.
std::string PriceText(const MarketItemData& row);
/// How often the local player has bought a row in its current period.
uint32_t PurchasesMade(const MarketItemData& row);
uint32_t PurchasesLeft(const MarketItemData& row);
/// "1/2", green or red.
std::string PurchasesLeftText(const MarketItemData& row);
/// What a row is said to be worth: "300%".
std::string ValueText(const MarketItemData& row);
std::string OfferTimeText(uint32_t seconds);
/// Names a tab, and its selection mark, after a row.
void SetTabTitle(const Button* tab, const MarketItemData& row);

}  // namespace tarnvale
