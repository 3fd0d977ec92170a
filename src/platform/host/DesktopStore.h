#pragma once

#include "core/screens/AccountScreens.h"
#include "engine/scene/Component.h"
#include "platform/store/Store.h"

namespace tarnvale {

/// Stands in for the phone's store. It names prices and asks for consent like one, but takes no money, and says so.
class DesktopStore : public Component, public Store, public StoreServicesScreen {
public:
    bool IsStoreInitialized() override { return true; }
    void AddPurchaseManager() override;

    void Initialize(std::vector<StoreProduct> products, Delivery deliver) override;
    void BuyProductID(const std::string& productId) override;
    std::optional<StorePrice> GetPrice(const std::string& productId) const override;

private:
    const StoreProduct* Find(const std::string& productId) const;

    std::vector<StoreProduct> _products;
    Delivery _deliver;
};

}  // namespace tarnvale
