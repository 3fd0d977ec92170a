#pragma once

#include "core/screens/BattleScreens.h"
#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

/// Tells how a fight ended, reveals its rewards and, on closing, leaves the battle for the activity's window. `Show`
/// takes the activity, an unused value and the win flag.
class guiBattleResult : public uiGameWnd, public BattleResultScreen {
public:
    void OnCreate() override;
    bool IsPopAnimationEffect() override;
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void Hide(int32_t nData1) override;
    void ShowRewardResult(const std::vector<std::shared_ptr<Item>>& listItem, bool bWin, int32_t nScoreChange,
                          int32_t nRankChange) override;
    void ShowOneByOne();
    void SetHandExitFlag() override { _bHandExit = true; }

    void OnClickBack(bool bForce);
    void OnClickNextLevelContinue();
    void OnClickBattleResultAnalysis();
    /// The advice after a defeat: 0 tries again, 1 and 2 go to the heroes, 3 borrows a hero.
    void onClickLostTip(int32_t idx);

private:
    bool IsJustShown() const;
    void TeachAfterDefeat(bool bCanBorrow, bool bHandExit);
    void OfferFirstPurchase();
    void LeaveActivityWindows();

    Node* _tfFinalResult = nullptr;
    std::vector<Node*> _arrRewardPlaces;
    _eActivityType _activity = eActivityTypeCampaign;
    /// 0 is a defeat and 4 a sweep.
    uint32_t _uWinFlag = 0;
    float _fShowTime = 0;
    bool _bHandExit = false;
    int32_t _nShowMax = 0;
    uint32_t _uCurrentOneByOne = 0;
};

}  // namespace tarnvale
