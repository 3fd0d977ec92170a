// The desktop's three ways to pay: the store, the China channel's payment screen, and the in-house pay methods.

#include "platform/host/DesktopStore.h"

#include <cmath>

#include "data/tables/MarketDataConfig.h"
#include "engine/base/Json.h"
#include "engine/host/Encoding.h"
#include "engine/host/Http.h"
#include "platform/ChannelInterface.h"
#include "platform/host/DesktopActivity.h"
#include "platform/host/HostDialog.h"
#include "platform/store/MyIAPManager.h"
#include "ui/framework/Ui.h"

namespace tarnvale {
namespace {

using Arguments = DesktopActivity::Arguments;

constexpr float kYuanPerDollar = 6.5f;
constexpr size_t kReferenceBytes = 16;

std::string NewReference() {
    return Encoding::ToHex(Encoding::SecureRandomBytes(kReferenceBytes));
}

/// Several rows share a product, so the goods are named after the row that the server consented to.
const MarketItemData* WantedRow() {
    const Player* player = LocalPlayer();
    return player ? Tables()->GetMarketConfig()->GetData(player->GetPlayerData()->idLastWantIAPMarketId) : nullptr;
}

void AskToPay(const std::string& productId, std::function<void()> onPaid, std::function<void()> onCancelled = {}) {
    const Node* dialog = ShowHostDialog("layouts/platform/HostStore", std::move(onPaid), std::move(onCancelled));
    const MarketItemData* row = WantedRow();
    SetText(dialog, "Panel/Goods/Name", row ? row->_gtTitle.GetText() : productId);
    SetText(dialog, "Panel/Goods/Price", Purchaser() ? Purchaser()->GetLocalizedPriceString(productId, {}) : "");
}

std::string PayThroughChannel(DesktopActivity& host, const Arguments& arguments) {
    const std::string productId = Json::Parse(arguments.at(0)).value()["GoodsID"].Text();
    const std::string context = Json().Set("productid", productId).Set("orderid", NewReference()).Dump();
    AskToPay(
        productId, [&host, context] { host.CallBack([context](auto& bridge) { bridge.OnChannelIAP(context); }); },
        [&host] { host.CallBack([](auto& bridge) { bridge.OnChannelIAPCancel(); }); });
    return {};
}

/// The client hears nothing of an in-house payment: the provider tells the web service, and the server pushes the
/// goods.
std::string PayInHouse(DesktopActivity&, const Arguments& arguments) {
    const Json notice = Json::Object{{"idplayer", arguments.at(0)},
                                     {"idserver", arguments.at(1)},
                                     {"productid", arguments.at(2)},
                                     {"orderid", NewReference()}};
    AskToPay(arguments.at(2), [notice] { Http::Post({Net()->GetUrlRoot() + "/paynotify.php", notice.Dump()}); });
    return {};
}

const DesktopActivity::Implements kMethods[] = {
    {"ChinaChannelOnWantIAP", PayThroughChannel},
    {"Alipay", PayInHouse},
    {"Pay", PayInHouse},
};

}  // namespace

void DesktopStore::AddPurchaseManager() {
    App()->GetNode()->AddComponent<MyIAPManager>(this);
}

void DesktopStore::Initialize(std::vector<StoreProduct> products, Delivery deliver) {
    _products = std::move(products);
    _deliver = std::move(deliver);
}

const StoreProduct* DesktopStore::Find(const std::string& productId) const {
    const auto found = std::ranges::find(_products, productId, &StoreProduct::id);
    return found != _products.end() ? &*found : nullptr;
}

void DesktopStore::BuyProductID(const std::string& productId) {
    const StoreProduct* product = Find(productId);
    if (!product) return Log::Error("the store does not sell {0}", productId);
    const bool apple = Channel()->IsDownloadChannel("IOS");
    const StorePurchase purchase{productId, NewReference(), apple ? "" : NewReference(),
                                 apple ? product->appStoreId : product->googlePlayId};
    // Payment and delivery are one step, so this store never holds an undelivered purchase.
    AskToPay(
        productId, [deliver = _deliver, purchase] { deliver(purchase); },
        [productId] { Log::Info("the purchase of {0} was cancelled", productId); });
}

std::optional<StorePrice> DesktopStore::GetPrice(const std::string& productId) const {
    // Other channels sell at the table's own prices.
    if (!Find(productId) || !Channel()->IsDownloadChannel("googleplay")) return std::nullopt;
    const MarketItemData* row = Tables()->GetMarketConfig()->GetDataByProductId(productId);
    if (!row) return std::nullopt;
    const long dollars = std::max(1L, std::lround(static_cast<float>(row->_uRMBCost) / kYuanPerDollar)) - 1;
    return StorePrice{static_cast<float>(dollars) + 0.99f, Format("${0}.99", dollars), "USD"};
}

}  // namespace tarnvale
