#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarnvale {

/// A consumable product, and what each store calls it.
struct StoreProduct {
    std::string id;
    std::string googlePlayId;
    std::string appStoreId;
};

struct StorePrice {
    float amount = 0;
    std::string text;
    std::string isoCurrencyCode;
};

struct StorePurchase {
    std::string productId;
    std::string transactionId;
    /// Empty in every store but Google Play.
    std::string token;
    std::string storeId;
};

/// The platform's store.
class Store {
public:
    /// A purchase counts as complete once this returns, and is never delivered again.
    using Delivery = std::function<void(const StorePurchase&)>;

    virtual ~Store() = default;

    virtual void Initialize(std::vector<StoreProduct> products, Delivery deliver) = 0;
    /// Opens the store's purchase screen. A failure or a cancellation is only logged.
    virtual void BuyProductID(const std::string& productId) = 0;
    virtual std::optional<StorePrice> GetPrice(const std::string& productId) const = 0;
};

}  // namespace tarnvale
