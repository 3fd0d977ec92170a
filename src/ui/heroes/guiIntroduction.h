#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

struct MolinData;

/// A guide to the roster: two pages of advice, recommended teams, and the server's most popular heroes.
class guiIntroduction : public uiGameWnd {
public:
    enum Tab : uint32_t { kBasics, kGrowth, kTeams, kPopular, _UI_TAB_MAX_ };
    static constexpr uint32_t _UI_TEAM_AMOUNT_ = 13;
    static constexpr uint32_t _UI_HOT_HERO_AMOUNT_ = 20;

    void OnCreate() override;
    bool IsPopAnimationEffect() override { return true; }
    void Show(int32_t tab, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    bool IsRedPointLogic(uint32_t index) override;
    void UpdateHelpRedPoint() override;
    void OnClickTab(uint32_t tab);

private:
    void UpdateTeams();
    void UpdatePopular();
    void DrawHero(const Node* cell, const MolinData& kind, bool gray);

    uint32_t _idxMenuTab = kBasics;
    Node* _info = nullptr;
    std::vector<Button*> _tabs;
};

}  // namespace tarnvale
