#pragma once

#include "ui/framework/dialogs/uiCommonDialog.h"

namespace tarnvale {

/// Announces a step forward. Closing it claims a level's reward or leads to the function that has opened.
class uiCommonDialog_LevelUpTip : public uiCommonDialog {
public:
    /// The second data word, which says what the first one is.
    enum Mode : int32_t { kPlayerLevel, kFormerVipLevel, kOpenedLock, kIdleMapLevel };

    /// Whether the opening of this function comes with a guided first visit.
    static bool HasLesson(int32_t lock);

    void OnCreate() override;
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void ShowLevelTip(int32_t nData1, int32_t nData2, const std::string& szTip);
    /// Ignored at first, so that a tap meant for the window beneath does not dismiss it.
    void OnClickClose() override;

private:
    void ShowLevel();
    void ShowVip();
    void ShowUnlock(const std::string& szTip);
    void ShowIdleIncome();

    Node* _tfLevelInfo = nullptr;
    Node* _tfVip = nullptr;
    Node* _tfFuncUnlock = nullptr;
    Node* _tfIdleRewardTip = nullptr;
    float _fShowTime = 0;
};

}  // namespace tarnvale
