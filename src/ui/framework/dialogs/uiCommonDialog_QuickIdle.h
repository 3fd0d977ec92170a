#pragma once

#include "ui/framework/dialogs/uiCommonDialog.h"

namespace tarnvale {

/// Sells hours of idle income, a few times a day. It is a lasting child of the common window, which closing only hides.
class uiCommonDialog_QuickIdle : public uiCommonDialog {
public:
    bool IsPopAnimationEffect() override { return true; }
    void OnCreate() override;
    void OnUpdate() override;
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;

    void OnClickBuy();
    /// No purchase is left today: leads to the VIP levels, which allow more.
    void OnClickEmtpy();
    void OnClickClose() override { Hide(0); }

private:
    Text* _txtTimeDesc = nullptr;
    Text* _txtLeaveTimes = nullptr;
    Text* _txtResetTime = nullptr;
    Button* _btnBuy = nullptr;
    Button* _btnTimeEmpty = nullptr;
};

}  // namespace tarnvale
