/*
 * Takes a purchase from the buy button to the grant. BuyProductEx asks the game server, OnWantIAP
 * opens a payment route, OnBuyProductFinish saves what the store delivered and requests
 * verification, and OnVerifyIAPFinish asks for the goods. The _sLastIAP fields mirror four
 * encrypted preferences, and a non-empty product id among them marks a purchase still waiting,
 * which holds back new ones until ClearIAPInfo. OnCreate has to come first, because it fills the
 * product list and loads the saved purchase.
 */
#include "platform/store/MyIAPManager.h"

#include "core/screens/Screens.h"
#include "data/tables/MarketDataConfig.h"
#include "engine/base/Strings.h"
#include "engine/host/Prefs.h"
#include "platform/ChannelInterface.h"
#include "platform/account/StoredAccount.h"
#include "platform/store/guiKXPay.h"
#include "ui/framework/Ui.h"
#include "ui/items/ItemRules.h"

namespace tarnvale {
namespace {

constexpr const char* kStoreIdKey = "KXGAME_CIAP_STOREID";
constexpr const char* kProductIdKey = "KXGAME_CIAP_PRODUCTID";
constexpr const char* kTokenKey = "KXGAME_CIAP_TOKEN";
constexpr const char* kOrderIdKey = "KXGAME_CIAP_ORDERID";

// An exclusive bound: an amount of 0.01 or less counts as no price.
constexpr float kLeastRealPrice = 0.01f;

bool IsGooglePlay() {
    return Channel()->IsDownloadChannel("googleplay");
}

void Tell(const std::string& text) {
    Gui()->ShowTips(text, Color::White(), true);
}

}  // namespace

void MyIAPManager::OnCreate() {
    // GenerateProductList runs before Initialize is entered, so listPID and the saved purchase are
    // in place before the store can deliver anything. The callback tests its handle because it may
    // be called after this component is gone.
    _store->Initialize(GenerateProductList(), [self = Handle<MyIAPManager>(this)](const StorePurchase& paid) {
        if (self) self->OnBuyProductFinish(paid.productId, paid.transactionId, paid.token, paid.storeId);
    });
}

std::vector<StoreProduct> MyIAPManager::GenerateProductList() {
    // OnBuyProductFinish searches this list from the back, so an id that is the beginning of
    // another must stand before it, as iap_condition_6 does before iap_condition_68.
    listPID = {iap_gems_1,        iap_gems_2,         iap_gems_3,         iap_gems_4,        iap_gems_5,
               iap_gems_6,        iap_monthcard,      iap_supermonthcard, iap_grow_1,        iap_grow_2,
               iap_grow_3,        iap_grow_4,         iap_grow_5,         iap_grow_6,        iap_passcard,
               iap_superpasscard, iap_luxurypasscard, iap_slimit_1,       iap_slimit_2,      iap_slimit_3,
               iap_slimit_4,      iap_slimit_5,       iap_slimit_6,       iap_slimit_7,      iap_slimit_8,
               iap_slimit_9,      iap_condition_6,    iap_condition_12,   iap_condition_30,  iap_condition_68,
               iap_condition_98,  iap_condition_128,  iap_condition_168,  iap_condition_198, iap_condition_328,
               iap_condition_648};
    LoadIAPData();
    std::vector<StoreProduct> products;
    // The store ids extend the plain id: iap_nolve_gems_1 becomes iap_nolve_gems_1_google and
    // iap_nolve_gems_1_ios2. The plain id can therefore be found inside either.
    for (const std::string& id : listPID) products.push_back({id, id + "_google", id + "_ios2"});
    return products;
}

void MyIAPManager::BuyProductEx(uint32_t idMarket) {
    if (!RequireFreeSlots()) return;
    // This is more than a question: a waiting purchase is sent for verification again, and the new
    // one is put off.
    if (CheckIAPLost()) return Tell(Channel()->IsCNLan() ? "稍等3秒!" : "Just a moment!");
    const uint32_t now = Kernel()->GetServerTime();
    // Drops quick repeat clicks without a message. After a request at second 100, one at 101 is
    // ignored and one at 102 passes.
    if (now <= _uLastBuyProductTime + 1) return;
    _uLastBuyProductTime = now;

    if (!Tables()->GetMarketConfig()->GetData(idMarket)) return Tell("错误商品!");
    Net()->Request_Action(actionIAPWant, idMarket);
    Screens().ScreenTip().ShowNetworkLoading(true);
}

void MyIAPManager::OnWantIAP(uint32_t idMarket) {
    // Hidden before the checks, so that an early return cannot leave the loading screen that
    // BuyProductEx opened.
    Screens().ScreenTip().ShowNetworkLoading(false);
    const MarketItemData* row = Tables()->GetMarketConfig()->GetData(idMarket);
    if (!LocalPlayer() || !row) return;
    _stPlayerData& record = *LocalPlayer()->GetPlayerData();
    // OnVerifyIAPFinish reads this id when it asks for the goods, so it is recorded before any
    // payment starts.
    record.idLastWantIAPMarketId = row->_id;
    // A player who holds virtual coins skips the stores and gets the in-house window, even on
    // Google Play.
    if (record.uVirtualCoin == 0) {
        if (IsGooglePlay() || Channel()->IsDownloadChannel("IOS")) return _store->BuyProductID(row->_szProductId);
        if (Channel()->IsChinaChannel()) return Channel()->ChinaChannelOnWantIAP(row->_szProductId, row->_id);
    }
    Gui()->ShowWnd(eDialogKXPayType);
    Gui()->GetKXPay()->BuyProductID(row->_id);
}

void MyIAPManager::OnBuyProductFinish(const std::string& productId, const std::string& transactionId,
                                      const std::string& token, const std::string& storeId) {
    // Backwards, so that "..._128" is found before "..._12".
    const auto known =
        std::find_if(listPID.rbegin(), listPID.rend(), [&](const std::string& id) { return Contains(productId, id); });
    // Saved before the request, so if verification fails, CheckIAPLost can repeat it.
    SaveIAPData(storeId, known != listPID.rend() ? *known : std::string(), token, transactionId);
    RequestVerification();
}

void MyIAPManager::RequestVerification() const {
    // RequestPay takes product, token, order, store, while SaveIAPData takes store, product,
    // token, order. All are strings, so the compiler will not notice a swap.
    Net()->RequestPay(_sLastIAPProductId, _sLastIAPToken, _sLastIAPOrderId, _sLastIAPStoreId, false);
}

// A negative idBuy ends here without a grant. The saved purchase is not cleared here, so it keeps
// counting as waiting until ClearIAPInfo runs.
void MyIAPManager::OnVerifyIAPFinish(int32_t idBuy) {
    if (idBuy < 0 || !LocalPlayer()) return;
    Net()->Request_Action(actionIAPGet, idBuy, LocalPlayer()->GetPlayerData()->idLastWantIAPMarketId);
}

bool MyIAPManager::CheckIAPLost() {
    if (_sLastIAPProductId.empty()) return Channel()->CheckIAPLost();
    RequestVerification();
    return true;
}

void MyIAPManager::LoadIAPData() {
    // A missing key leaves the field as it was.
    const auto load = [](const char* key, std::string& value) {
        if (Prefs::HasKey(key)) value = StoredAccount::Decrypt(Prefs::GetString(key));
    };
    load(kStoreIdKey, _sLastIAPStoreId);
    load(kProductIdKey, _sLastIAPProductId);
    load(kTokenKey, _sLastIAPToken);
    load(kOrderIdKey, _sLastIAPOrderId);
}

void MyIAPManager::SaveIAPData(const std::string& storeId, const std::string& productId, const std::string& token,
                               const std::string& orderId) {
    // Each field is assigned inside the call that stores it, which keeps memory and preferences
    // equal. The single Save follows all four.
    Prefs::SetString(kStoreIdKey, StoredAccount::Encrypt(_sLastIAPStoreId = storeId));
    Prefs::SetString(kProductIdKey, StoredAccount::Encrypt(_sLastIAPProductId = productId));
    Prefs::SetString(kTokenKey, StoredAccount::Encrypt(_sLastIAPToken = token));
    Prefs::SetString(kOrderIdKey, StoredAccount::Encrypt(_sLastIAPOrderId = orderId));
    Prefs::Save();
}

std::optional<StorePrice> MyIAPManager::GetStorePrice(const std::string& productId) const {
    const std::optional<StorePrice> price = _store->GetPrice(productId);
    return price && price->amount > kLeastRealPrice ? price : std::nullopt;
}

// Google Play's own price wins there, with the fallback if it has none; elsewhere the market
// table's cost is used.
float MyIAPManager::GetLocalizePrice(const std::string& productId, float fallback) const {
    if (IsGooglePlay()) {
        const std::optional<StorePrice> price = GetStorePrice(productId);
        return price ? price->amount : fallback;
    }
    const MarketItemData* row = Tables()->GetMarketConfig()->GetDataByProductId(productId);
    return row ? static_cast<float>(row->_uRMBCost) : fallback;
}

std::string MyIAPManager::GetLocalizedPriceString(const std::string& productId, const std::string& fallback) const {
    if (IsGooglePlay()) {
        const std::optional<StorePrice> price = GetStorePrice(productId);
        return price ? price->text : fallback;
    }
    const MarketItemData* row = Tables()->GetMarketConfig()->GetDataByProductId(productId);
    // The currency code stands directly before the whole number: "CNY" and 30 give "CNY30".
    return row ? Channel()->GetCurrencyCode() + std::to_string(row->_uRMBCost) : fallback;
}

}  // namespace tarnvale
