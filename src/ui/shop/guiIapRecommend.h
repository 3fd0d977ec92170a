/*
 * Declares the month card window. The open tab decides card, price and reward list, and the widget
 * pointers are looked up once in OnCreate.
 */
#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

// Forward declarations are enough, as the two types appear here just as a return type and a
// reference.
class RewardTotals;
struct MonthCard;

/// Advertises the two month cards, with everything that buying one would bring.
class guiIapRecommend : public uiGameWnd {
public:
    // The values are the indexes of the tab buttons and what Show expects as nTab.
    enum Tab : uint32_t { kMonthcardTab, kSuperMonthcardTab };

    void OnCreate() override;
    bool IsPopAnimationEffect() override { return true; }
    void Show(int32_t nTab, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;

    void OnClickTab(uint32_t idx);
    void OnClickBuy();

private:
    static constexpr size_t _UI_TAB_MAX_ = 2;

    bool IsSuper() const { return _idxMenuTab == kSuperMonthcardTab; }
    void DrawTabs();
    RewardTotals AllThatComesWith(const MonthCard& card, uint32_t vipLevel) const;

    uint32_t _idxMenuTab = kMonthcardTab;
    Node* _info = nullptr;
    Button* _btnBuy = nullptr;
    std::vector<Button*> _tabs;
    std::vector<Button*> _arrItemSlot;
};

}  // namespace tarnvale
