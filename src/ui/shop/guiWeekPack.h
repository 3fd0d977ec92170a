#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

struct MarketItemData;

/// The packs of the working week or of the weekend, whichever it was when the window opened.
class guiWeekPack : public uiGameWnd {
public:
    void OnCreate() override;
    void OnFixedUpdate() override;
    bool IsPopAnimationEffect() override { return true; }
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    /// On once for each login day, until the window is opened.
    bool IsRedPointLogic(uint32_t index) override;

    static bool IsPackActiveNow();
    void OnClickMenuTab(size_t idx);
    void OnClickBuy();

private:
    static constexpr size_t _UI_MENU_TAB_MAX_ = 5;

    const MarketItemData* PackOfTab(size_t idx) const;
    void UpdateLeaveTime();

    size_t _idxMenuTab = 0;
    uint32_t _idMarketPack = 0;
    bool _bWeekEnd = false;
    bool _bRP = false;
    bool _bRPInit = false;
    Node* _panel = nullptr;
    std::vector<Button*> _tabs;
};

}  // namespace tarnvale
