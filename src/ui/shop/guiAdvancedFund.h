/*
 * Declares the fund window together with the order of its tabs. Drawing and clicking share the
 * selected tab and the pack id, while the two static checks can be asked without a window.
 */
#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

/// Five funds of seven steps, which are reached by signing in.
class guiAdvancedFund : public uiGameWnd {
public:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    bool IsRedPointLogic(uint32_t index) override;
    void UpdateHelpRedPoint() override;

    static bool IsPackActiveNow();
    static bool IsUnlockFund(eMarketItemFundType kind);
    void OnClickMenuTab(size_t idx);
    void OnClickBuy();
    void OnClickGetFundReward(uint32_t idx, bool bIAP);

private:
    static constexpr size_t _UI_MENU_TAB_MAX_ = 5;
    static constexpr size_t _UI_ADVANCED_FUND_CELL_MAX_ = 7;
    // The position is the tab's index in the layout and in IsRedPointLogic: index 2 is the GWeapon
    // fund. Reordering this list moves titles, locks and badges together.
    static constexpr std::array<eMarketItemFundType, _UI_MENU_TAB_MAX_> _arrFundType{
        eMarketItemFundTypeAdvancedHero, eMarketItemFundTypeAdvancedInborn, eMarketItemFundTypeAdvancedGWeapon,
        eMarketItemFundTypeAdvancedPet, eMarketItemFundTypeAdvancedRelic};

    void UpdateLeaveTime();
    void DrawTabs();
    void DrawStep(uint32_t step);
    void DrawReward(Button* slot, uint32_t step, bool bIAP);

    size_t _idxMenuTab = 0;
    // The row that OnClickBuy buys, or 0 when the fund last drawn has none.
    uint32_t _idMarketPack = 0;
    Node* _info = nullptr;
    std::vector<Button*> _tabs;
};

}  // namespace tarnvale
