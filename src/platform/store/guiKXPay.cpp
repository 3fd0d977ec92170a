/*
 * Runs the in-house pay window. BuyProductID records the product and the remembered pay type,
 * UpdateUIInfo draws them, and OnClickPay sends the order. The player's test tokens decide the
 * route: with any left, the game server is asked for the goods directly, otherwise the channel's
 * Android payment is called.
 */
#include "platform/store/guiKXPay.h"

#include "data/tables/MarketDataConfig.h"
#include "engine/host/Prefs.h"
#include "platform/ChannelInterface.h"
#include "ui/framework/Ui.h"

namespace tarnvale {
namespace {

constexpr const char* kPayTypeKey = "INNERPAYTYPE";

const WindowClass<guiKXPay> kWindow("layouts/platform/Pay");

// Also 0 when there is no player, so OnClickPay checks the player again before a real payment.
uint32_t TestTokens() {
    return LocalPlayer() ? LocalPlayer()->GetPlayerData()->uVirtualCoin : 0;
}

}  // namespace

void guiKXPay::OnCreate() {
    _txtCurrentProductIAP = Require<Text>("Widget/Image(BG)/Text (iap)");
    _btnAlipaySelect =
        OnClick("Widget/Image(BG)/Image (Alipay)/Button(Select)", [this] { OnClickSelectPayType(kAlipay); });
    // Kept only to be shown or hidden; it gets no click handler here.
    _btnAlipayUnSelect = Require<Button>("Widget/Image(BG)/Image (Alipay)/Button(UnSelect)");
    _btnWechatPaySelect =
        OnClick("Widget/Image(BG)/Image (Wechat)/Button(Select)", [this] { OnClickSelectPayType(kWechatPay); });
    _btnWechatPayUnSelect = Require<Button>("Widget/Image(BG)/Image (Wechat)/Button(UnSelect)");
    OnClick("Widget/Image(BG)/Button(GO)", [this] { OnClickPay(); });
    OnClick("Widget/Image(BG)/Button(Support)", [this] { OnClickOnekeyQQGrounp(); });
    CloseOnClick("Widget/Image(BG)/Button(close)");
}

void guiKXPay::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    // The base call comes first, because UpdateUIInfo draws nothing until the window is showing.
    uiGameWnd::Show(nData1, nData2, nData3);
    UpdateUIInfo();
}

void guiKXPay::BuyProductID(uint32_t idMarket) {
    _idMarket = idMarket;
    const MarketItemData* row = Tables()->GetMarketConfig()->GetData(idMarket);
    if (!LocalPlayer() || !row) return OnClickClose();
    _lastProductId = row->_szProductId;
    _lastProductName = row->_gtTitle.GetText();
    _fLastIapValue = static_cast<float>(row->_uRMBCost);
    // Without a saved choice the current one stays.
    _nCurrentPayType = Prefs::GetInt(kPayTypeKey, _nCurrentPayType);
    UpdateUIInfo();
}

void guiKXPay::UpdateUIInfo() {
    if (!IsShowing()) return;
    FormatFill(_txtCurrentProductIAP,
               Format(TestTokens() != 0 ? "{0} 您拥有技术删档内测代币:{1}" : "{0}", _fLastIapValue, TestTokens()));
    // A type's Select button shows only while the other type is chosen. Any value but kAlipay is
    // drawn, and paid, as WeChat.
    const bool alipay = _nCurrentPayType == kAlipay;
    SetShown(_btnAlipaySelect, !alipay);
    SetShown(_btnAlipayUnSelect, alipay);
    SetShown(_btnWechatPaySelect, alipay);
    SetShown(_btnWechatPayUnSelect, !alipay);
}

void guiKXPay::OnClickSelectPayType(int32_t nPayType) {
    _nCurrentPayType = nPayType;
    Prefs::SetInt(kPayTypeKey, nPayType);
    Prefs::Save();
    UpdateUIInfo();
}

void guiKXPay::OnClickPay() {
    if (TestTokens() != 0) {
        // BuyProductID sets _idMarket before it checks the row, so the row is looked up again
        // here.
        if (Tables()->GetMarketConfig()->GetData(_idMarket))
            Net()->Request_Action(actionIAPGetForTestOrFree, _idMarket);
    } else if (const Player* player = LocalPlayer()) {
        Channel()->CallAndroidVoidFunc(_nCurrentPayType == kAlipay ? "Alipay" : "Pay",
                                       std::to_string(player->GetRoleId()), std::to_string(Net()->GetServerId()),
                                       _lastProductId, _lastProductName);
    }
    OnClickClose();
}

void guiKXPay::OnClickOnekeyQQGrounp() {
    Channel()->OnekeyQQGrounp();
}

}  // namespace tarnvale
