#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

struct MarketItemData;

/// Sells the paid track of the campaign fund, the tower fund or the luxury pass.
class guiFundBuy : public uiGameWnd {
public:
    void OnCreate() override;
    bool IsPopAnimationEffect() override { return true; }
    /// `nFund` is an `eMarketItemFundType`.
    void Show(int32_t nFund, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;

    void OnClickBuySupercard();
    void OnClickBuyLuxuryySupercard();
    void OnClickFundIapBuy();

private:
    static constexpr size_t _UI_SUPERCARD_SLOTS_MAX_ = 6;

    void DrawPasses();
    void DrawFund();
    void Buy(const MarketItemData* row);

    eMarketItemFundType _nCurrentFundType = eMarketItemFundTypeCampaign;
    Node* _tfIAP = nullptr;
    Node* _tfFundIap = nullptr;
};

}  // namespace tarnvale
