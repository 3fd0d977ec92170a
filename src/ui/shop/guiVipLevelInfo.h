#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

/// Pages through the VIP levels, and hands out the reward of each level reached.
class guiVipLevelInfo : public uiGameWnd {
public:
    void OnCreate() override;
    bool IsPopAnimationEffect() override { return true; }
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    bool IsRedPointLogic(uint32_t index) override;

    void OnClickPreLevel();
    void OnClickNextLevel();
    void OnClickGetReward();

private:
    void DrawArrows();

    uint32_t _uCurrentVipLevel = 0;
    Node* _info = nullptr;
};

}  // namespace tarnvale
