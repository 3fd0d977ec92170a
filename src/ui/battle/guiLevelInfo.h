#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

/// A level's description and rewards, and the team of the opponent that the player has in view.
class guiLevelInfo : public uiGameWnd {
public:
    void OnCreate() override;
    bool IsPopAnimationEffect() override { return true; }
    void Show(int32_t activity, int32_t level, int32_t extra) override;
    void UpdateUIInfo() override;
    void OnClickWave(int32_t) { UpdateUIInfo(); }

private:
    int32_t _nExtData1 = 0;
    int32_t _nExtData2 = 0;
    int32_t _nExtData3 = 0;

    std::vector<Button*> _arrHeroSlots;
    std::vector<Button*> _arrItemSlots;
    Node* _tfReward = nullptr;
    Text* _txtRandomRewardTitle = nullptr;
    Text* _txtFixRewardTitle = nullptr;
    Node* _tfDesc = nullptr;
    Text* _txtDesc = nullptr;
};

}  // namespace tarnvale
