/*
 * Declares a window whose cells are collected once in OnCreate and redrawn from the table and the
 * player's record by UpdateUIInfo.
 */
#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

struct MissionActivityData;

/// The rewards for the time spent online in a week.
class guiWeekonline : public uiGameWnd {
public:
    // Sets the number of cells, the rows read and the bar's divisor alike, so the layout must hold
    // cells 0 to 10.
    static constexpr uint32_t _WEEK_ONLINE_STEP_ = 11;

    void OnCreate() override;
    bool IsPopAnimationEffect() override { return true; }
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    bool IsRedPointLogic(uint32_t index) override;

    void OnClickGetReward(const MissionActivityData& data);

private:
    void UpdateCell(Button* cell, const MissionActivityData& row, bool reached, bool claimed);

    Node* _tfInfo = nullptr;
    std::vector<Button*> _arrCell;
};

}  // namespace tarnvale
