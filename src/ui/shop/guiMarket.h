#pragma once

#include <limits>

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class Molin;
struct MarketItemData;

/// The real-money shop, a page of the home frame. It changes no count itself, but redraws after every reply.
class guiMarket : public uiGameWnd {
public:
    enum Tab : int32_t { kWeekHeroTab, kSpecialTab, kDiamondTab, kDiscountTab, kMonthcardTab, kFundTab, kPasscardTab };
    /// The badges of the sub-tabs; a tab's own badge has the tab's number.
    enum Badge : uint32_t {
        kWeekHeroBadge = 98,
        kWeekRaceBadge = 99,
        kDayPackBadge = 101,
        kWeekPackBadge = 102,
        kCampaignFundBadge = 501,
        kTowerFundBadge = 502,
    };
    /// `Show` takes a tab, but 0 stands for the special packs; this opens tab 0.
    static constexpr int32_t kOpenWeekHero = std::numeric_limits<int32_t>::max();

    // guiMarket.cpp: the frame

    void OnCreate() override;
    void OnUpdate() override;
    void Show(int32_t nTab, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    bool IsRedPointLogic(uint32_t index) override;
    void UpdateHelpRedPoint() override;
    void OnClickMenuTab(int32_t idx);
    void OnClickMarketItemBuy(uint32_t idPack);
    void OnClickVipLevel();
    void OnClickVipTip() { OnClickVipLevel(); }

    // guiMarketWeekHero.cpp: the weekly offers

    void OnClickWeekHeroMenuTab(int32_t idx);
    void OnClickChangeWeekHero();
    /// The hero picker's answer.
    void SelectWeekHero(uint32_t idHero);
    void OnClickWeekGetReward(uint32_t idx);
    void OnClickWeekHeroBuy(uint32_t idx);

    // guiMarketPacks.cpp: special packs, diamonds, discounts and month cards

    void OnClickSpecailMenuTab(int32_t idx);
    /// 0 is the month card, anything else the super month card.
    void OnClickBuyMonthcard(uint32_t uType);

    // guiMarketFunds.cpp: the funds and the luxury pass

    eMarketItemFundType GetCurrentMarketFundType() const { return _arrFundType.at(_idxFundTab); }
    void OnClickFundMenuTab(int32_t idx);
    void ShowFundIAP();
    void OnClickFundBuy() { ShowFundIAP(); }
    void OnClickFundOnekeyGet();
    void OnClickBuySuperPasscard();
    void OnClickPasscardGo();
    void OnClickBuyLevel();
    void OnClickOnekeyGet();

private:
    static constexpr size_t _UI_MENU_TAB_MAX_ = 7;
    static constexpr size_t _UI_WEEKHERO_MENU_TAB_MAX_ = 2;
    static constexpr size_t _UI_WEEK_STEP_MAX_ = 7;
    static constexpr size_t _UI_SPECAIL_MENU_TAB_MAX_ = 2;
    static constexpr size_t _UI_MARKET_SPECIAL_CELL_MAX_ = 10;
    static constexpr size_t _UI_MARKET_DIAMOND_CELL_MAX_ = 6;
    static constexpr size_t _UI_MARKET_SUPERDISCOUNT_CELL_MAX_ = 6;
    static constexpr size_t _UI_FUND_MENU_TAB_MAX_ = 2;
    static constexpr size_t kDayPackCells = 4;
    static constexpr std::array<eMarketItemFundType, _UI_FUND_MENU_TAB_MAX_> _arrFundType{eMarketItemFundTypeCampaign,
                                                                                          eMarketItemFundTypeTower};

    std::vector<Button*> BindMenu(const Node* parent, size_t count, void (guiMarket::*handler)(int32_t));
    void Bind(Tab tab, std::string_view path, std::function<void()> action);

    void BindWeekHero();
    void UpdateWeekHeroUIInfo();
    void DrawWeekStep(uint32_t step, const Molin& hero);
    static bool HasWeekGift(bool race);

    void BindPacks();
    void UpdateSpecailPackUIInfo();
    void UpdateSpecailLeaveTime();
    void UpdateDiamondPackUIInfo();
    void UpdateSuperDiscountUIInfo();
    void UpdateMonthcardsUIInfo();
    void DrawLimitedPack(const Node* cell, const MarketItemData& row, size_t slots);

    void BindFunds();
    void UpdateFundUIInfo();
    void UpdatePasscardUIInfo();

    int32_t _idxMenuTab = kWeekHeroTab;
    int32_t _idxWeekHeroTab = 0;
    int32_t _idxSpecailMenuTab = 0;
    int32_t _idxFundTab = 0;
    /// The next drawing of a fund scrolls to its first open step.
    bool _bAutoFix = true;

    std::array<Node*, _UI_MENU_TAB_MAX_> _pages{};
    std::vector<Button*> _tabs;
    std::vector<Button*> _weekTabs;
    std::vector<Button*> _specialTabs;
    std::vector<Button*> _fundTabs;
    std::vector<Node*> _weekCells;
    /// The day packs, then the week packs.
    std::vector<Node*> _specialCells;
};

}  // namespace tarnvale
