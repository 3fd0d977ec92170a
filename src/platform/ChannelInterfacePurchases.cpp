// Purchases through the China channel's own payment screen.

#include "data/tables/MarketDataConfig.h"
#include "engine/base/Json.h"
#include "platform/ChannelInterface.h"
#include "platform/store/MyIAPManager.h"
#include "ui/framework/Ui.h"

namespace tarnvale {
namespace {

constexpr uint32_t kMostRetries = 5;
constexpr float kRetrySeconds = 1;
constexpr int32_t kTokenSaltLimit = 1000000;

}  // namespace

void ChannelInterface::ChinaChannelOnWantIAP(const std::string& productId, uint32_t idMarket) {
    const MarketItemData* row = Tables()->GetMarketConfig()->GetData(idMarket);
    Json order = DescribeRoleToChannel();
    // A null order means another channel, no player or an unlisted server. Past this test
    // LocalPlayer() is known to exist.
    if (!row || order.IsNull()) return;
    // The extras travel as JSON text inside the order's own JSON, so they are dumped twice. They
    // carry the productId of the caller, while GoodsID comes from the table row.
    const Json extras = Json::Object{{"productid", productId},
                                     {"marketid", idMarket},
                                     {"serverid", Net()->GetServerId()},
                                     {"playerid", LocalPlayer()->GetRoleId()},
                                     {"pkgname", getPackageName()}};
    order.Set("GoodsName", row->_gtTitle.GetText())
        .Set("Count", 1)
        .Set("Amount", row->_uRMBCost)
        .Set("GoodsID", row->_szProductId)
        .Set("GoodsDesc", "0")
        .Set("Price", row->_uRMBCost)
        .Set("ExtrasParams", extras.Dump());
    CallAndroidVoidFunc("ChinaChannelOnWantIAP", order.Dump());
}

void ChannelInterface::OnChannelIAP(const std::string& context) {
    if (!Purchaser() || !LocalPlayer()) return;
    // Text that does not parse becomes a null value and meets the same test for its two required
    // keys.
    const Json payment = Json::Parse(context).value_or(Json());
    if (!payment.Has("productid") || !payment.Has("orderid"))
        return Log::Error("the channel reported a payment without its product or order");

    // Only one purchase is held, so this replaces one still pending. The token built from channel,
    // role, time and a random number serves only when the payment has no "transid".
    _lastIAPTOKEN = Format("{0}_{1}_{2}_{3}", GetDownloadChannelInfo(), LocalPlayer()->GetRoleId(),
                           Kernel()->GetServerTime(), GobalFun::GetRandom(1, kTokenSaltLimit));
    if (payment.Has("transid")) _lastIAPTOKEN = payment["transid"].Text();
    _lastIAPPID = payment["productid"].Text();
    _lastIAPOID = payment["orderid"].Text();
    _ulastIAPRetury = 0;
    VerifyChannelOrder(false);
}

// Sends the held purchase as it stands, so a retry repeats the same token and order. The product
// goes in twice, as first and fourth argument.
void ChannelInterface::VerifyChannelOrder(bool bRetry) {
    Net()->RequestPay(_lastIAPPID, _lastIAPTOKEN, _lastIAPOID, _lastIAPPID, bRetry);
}

void ChannelInterface::OnChannelIAPResult(bool bSuccess) {
    // Five failures each raise the count and book a retry one second later. The sixth finds the
    // count at 5, falls through and drops the purchase, so one payment is sent at most six times
    // in this chain.
    if (!bSuccess && _ulastIAPRetury < kMostRetries) {
        ++_ulastIAPRetury;
        return Invoke("DelayIAPRetury", kRetrySeconds, [this] { DelayIAPRetury(); });
    }
    if (bSuccess && Purchaser()) Purchaser()->ClearIAPInfo();
    _ulastIAPRetury = 0;
    _lastIAPPID.clear();
    _lastIAPTOKEN.clear();
    // An empty order id is what marks "nothing pending" for CheckIAPLost and DelayIAPRetury.
    _lastIAPOID.clear();
}

bool ChannelInterface::CheckIAPLost() {
    if (_lastIAPOID.empty()) return false;
    VerifyChannelOrder(false);
    return true;
}

void ChannelInterface::DelayIAPRetury() {
    // The purchase may have been settled while the retry was waiting.
    if (!_lastIAPOID.empty()) VerifyChannelOrder(true);
}

}  // namespace tarnvale
