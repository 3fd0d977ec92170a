/*
 * Declares the contest window, whose one piece of changing state is the selected tab; the ranking
 * and the tower are worked out from it when needed instead of being stored beside it.
 */
#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class RecyclingList;

/// The weekly climb of the twin towers: a ranking for each and one for both.
class guiDoubleTower : public uiGameWnd {
public:
    static constexpr int32_t _UI_MENU_TAB_MAX_ = 3;
    // Indexed by tab, so the first three entries must keep the order of the tabs.
    static constexpr std::array _arrRankType{eXGRTDoubleTowerA, eXGRTDoubleTowerB, eXGRTDoubleTowerTotal,
                                             eXGRTAbyssBestialTide};

    void OnCreate() override;
    void OnFixedUpdate() override;
    void Show(int32_t tab, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    void UpdateTimeUIInfo();
    bool IsRedPointLogic(uint32_t index) override;

    // Has no range check of its own and relies on OnClickMenuTab keeping the index valid.
    _eXGameRankType GetCurrentRankType() const { return _arrRankType[_idxMenuTab]; }
    void OnClickMenuTab(int32_t tab);
    void OnClickTips();
    void OnClickBack();
    void OnClickRewardPreview();
    void OnClickChallenge();

private:
    _eActivityType CurrentTower() const;
    void DrawRankReward(uint32_t rank);
    void ExplainOnce();

    int32_t _idxMenuTab = 0;

    // These pointers are null until OnCreate has looked the nodes up.
    Node* _context = nullptr;
    std::vector<Button*> _tabs;
    std::vector<Button*> _rewardSlots;
    RecyclingList* _list = nullptr;
    Button* _challenge = nullptr;
    Text* _time = nullptr;
    Text* _waiting = nullptr;
};

}  // namespace tarnvale
