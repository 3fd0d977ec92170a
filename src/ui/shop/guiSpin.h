#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class Player;
class SummonTrack;

/// The summoning altar: normal, race-of-the-day and guild summons, the wish list and the rewards for summoning.
class guiSpin : public uiGameWnd {
public:
    void OnCreate() override;
    void OnUpdate() override;
    /// `nData1` is the tab; with 0 the first that the player can pay for is chosen.
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void Hide(int32_t nData1) override;
    void UpdateUIInfo() override;
    bool IsRedPointLogic(uint32_t index) override;
    void UpdateHelpRedPoint() override;

    _eMarketSpinType GetCurrentSpinType() const;
    void OnClickMenuTab(int32_t tab);
    void OnClickSpin(int32_t times);
    /// The tutorial's ten-summon.
    void OnHelpClick();
    void OnClickWishHeroSlot(int32_t slot);
    /// The hero picker's answer.
    void SelectWishHero(uint32_t idHero);
    void OnClickSpinTimeReward();
    void OnClickCloseSpinReward();
    void OnClickSpinRewardGet();
    void OnClickRate();
    void OnClickRaceCardSummon();
    void OnClickRaceReflash();
    void OnClickCloseChangeRace();
    void OnClickChangeRace(int32_t idxRace);

private:
    static constexpr uint32_t _UI_MENU_TAB_MAX_ = 3;

    int32_t FirstAffordableTab();
    void UpdateTickets();
    void UpdateCosts(const Player& player);
    void UpdateWishes(const Player& player);
    void UpdateCountdowns();
    void UpdateTrack(const SummonTrack& track);
    void UpdateSpinRewardUIInfo(const SummonTrack& track);
    void UpdateChangeRaceUIInfo(const Player& player);

    int32_t _idxMenuTab = 0;
    int32_t _idxWishHeroSelect = 0;
    uint32_t _uSpinRewardGetStep = 0;

    Node* _context = nullptr;
    Node* _normal = nullptr;
    Node* _theme = nullptr;
    Node* _option = nullptr;
    Node* _trackBar = nullptr;
    Node* _rewardPanel = nullptr;
    Node* _racePanel = nullptr;
    std::vector<Button*> _tabs;
    std::vector<Button*> _wishSlots;
    std::vector<Button*> _raceButtons;
};

}  // namespace tarnvale
