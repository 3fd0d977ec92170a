#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/screens/AccountScreens.h"
#include "engine/scene/Component.h"
#include "platform/store/Store.h"

namespace tarnvale {

/// Every real-money purchase: the game server consents, the player pays, the web service verifies, and the game server
/// grants. A store purchase stays in the preferences from payment to grant, so that a restart cannot lose it.
class MyIAPManager : public Component, public PurchaseScreen {
public:
    static constexpr const char* iap_gems_1 = "iap_nolve_gems_1";
    static constexpr const char* iap_gems_2 = "iap_nolve_gems_2";
    static constexpr const char* iap_gems_3 = "iap_nolve_gems_3";
    static constexpr const char* iap_gems_4 = "iap_nolve_gems_4";
    static constexpr const char* iap_gems_5 = "iap_nolve_gems_5";
    static constexpr const char* iap_gems_6 = "iap_nolve_gems_6";
    static constexpr const char* iap_monthcard = "iap_nolve_monthcard";
    static constexpr const char* iap_supermonthcard = "iap_nolve_supermonthcard";
    static constexpr const char* iap_grow_1 = "iap_nolve_grow_0";  // The stores know it by this id.
    static constexpr const char* iap_grow_2 = "iap_nolve_grow_2";
    static constexpr const char* iap_grow_3 = "iap_nolve_grow_3";
    static constexpr const char* iap_grow_4 = "iap_nolve_grow_4";
    static constexpr const char* iap_grow_5 = "iap_nolve_grow_5";
    static constexpr const char* iap_grow_6 = "iap_nolve_grow_6";
    static constexpr const char* iap_passcard = "iap_nolve_passcard";
    static constexpr const char* iap_superpasscard = "iap_nolve_superpasscard";
    static constexpr const char* iap_luxurypasscard = "iap_nolve_luxurypasscard";
    static constexpr const char* iap_slimit_1 = "iap_nolve_slimit_1";
    static constexpr const char* iap_slimit_2 = "iap_nolve_slimit_2";
    static constexpr const char* iap_slimit_3 = "iap_nolve_slimit_3";
    static constexpr const char* iap_slimit_4 = "iap_nolve_slimit_4";
    static constexpr const char* iap_slimit_5 = "iap_nolve_slimit_5";
    static constexpr const char* iap_slimit_6 = "iap_nolve_slimit_6";
    static constexpr const char* iap_slimit_7 = "iap_nolve_slimit_7";
    static constexpr const char* iap_slimit_8 = "iap_nolve_slimit_8";
    static constexpr const char* iap_slimit_9 = "iap_nolve_slimit_9";
    static constexpr const char* iap_condition_6 = "iap_nolve_condition_6";
    static constexpr const char* iap_condition_12 = "iap_nolve_condition_12";
    static constexpr const char* iap_condition_30 = "iap_nolve_condition_30";
    static constexpr const char* iap_condition_68 = "iap_nolve_condition_68";
    static constexpr const char* iap_condition_98 = "iap_nolve_condition_98";
    static constexpr const char* iap_condition_128 = "iap_nolve_condition_128";
    static constexpr const char* iap_condition_168 = "iap_nolve_condition_168";
    static constexpr const char* iap_condition_198 = "iap_nolve_condition_198";
    static constexpr const char* iap_condition_328 = "iap_nolve_condition_328";
    static constexpr const char* iap_condition_648 = "iap_nolve_condition_648";

    explicit MyIAPManager(Store* store) : _store(store) {}
    void OnCreate() override;

    void BuyProductEx(uint32_t idMarket);
    /// The server's consent.
    void OnWantIAP(uint32_t idMarket) override;
    void OnBuyProductFinish(const std::string& productId, const std::string& transactionId, const std::string& token,
                            const std::string& storeId);
    void OnVerifyIAPFinish(int32_t idBuy) override;
    /// Whether a paid purchase still waits for its goods; if so, it is sent for verification again.
    bool CheckIAPLost() override;
    void ClearIAPInfo() { SaveIAPData({}, {}, {}, {}); }

    float GetLocalizePrice(const std::string& productId, float fallback) const;
    std::string GetLocalizedPriceString(const std::string& productId, const std::string& fallback) const;
    /// What the store asks, if it names a real price.
    std::optional<StorePrice> GetStorePrice(const std::string& productId) const;

private:
    std::vector<StoreProduct> GenerateProductList();
    void LoadIAPData();
    void SaveIAPData(const std::string& storeId, const std::string& productId, const std::string& token,
                     const std::string& orderId);
    void RequestVerification() const;

    Store* _store;
    std::vector<std::string> listPID;
    // The waiting store purchase. These are never logged or shown.
    std::string _sLastIAPStoreId;
    std::string _sLastIAPProductId;
    std::string _sLastIAPToken;
    std::string _sLastIAPOrderId;
    uint32_t _uLastBuyProductTime = 0;
};

/// Null until the store's services are up.
inline MyIAPManager* Purchaser() {
    return dynamic_cast<MyIAPManager*>(&PurchaseScreen::CurrentScreen());
}

}  // namespace tarnvale
