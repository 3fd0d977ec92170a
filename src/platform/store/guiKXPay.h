#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

/// The in-house pay window, for channels without a store and for test accounts, which pay with test tokens.
class guiKXPay : public uiGameWnd {
public:
    void OnCreate() override;
    bool IsPopAnimationEffect() override { return true; }
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;

    /// Call it right after showing the window.
    void BuyProductID(uint32_t idMarket);
    void OnClickSelectPayType(int32_t nPayType);
    void OnClickPay();
    void OnClickOnekeyQQGrounp();

private:
    static constexpr int32_t kAlipay = 0;
    static constexpr int32_t kWechatPay = 1;

    uint32_t _idMarket = 0;
    std::string _lastProductId;
    std::string _lastProductName;
    float _fLastIapValue = 0;
    int32_t _nCurrentPayType = kAlipay;
    Text* _txtCurrentProductIAP = nullptr;
    Button* _btnAlipaySelect = nullptr;
    Button* _btnAlipayUnSelect = nullptr;
    Button* _btnWechatPaySelect = nullptr;
    Button* _btnWechatPayUnSelect = nullptr;
};

}  // namespace tarnvale
