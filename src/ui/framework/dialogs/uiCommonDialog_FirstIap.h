/*
 * Holds the item slots of three reward days and the buttons for buying and collecting; the button
 * pointers start out null.
 */
#pragma once

#include "ui/framework/dialogs/uiCommonDialog.h"

namespace tarnvale {

/// The three days of rewards that the first purchase unlocks.
class uiCommonDialog_FirstIap : public uiCommonDialog {
public:
    static constexpr uint32_t _UI_FIRST_IAP_DAYS_ = 3;

    void OnCreate() override;
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    bool FollowsPlayerData() const override { return true; }

    void OnClickBuy();
    void OnClickGet();

private:
    // One list of slot buttons for each day; the lists may differ in length.
    std::array<std::vector<Button*>, _UI_FIRST_IAP_DAYS_> _arrItemSlots;
    Button* _btnBuy = nullptr;
    Button* _btnGet = nullptr;
    Button* _btnTomorrow = nullptr;
    Button* _btnGotAll = nullptr;
};

}  // namespace tarnvale
