#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

/// Shows what the player is short of, and leads to the places where it can be had.
class guiHelpGoto : public uiGameWnd {
public:
    static constexpr size_t _UI_GOTO_CELL_ = 5;

    void OnCreate() override;
    bool IsPopAnimationEffect() override { return true; }
    /// The words are the opener's window type, the item's data id and the missing amount.
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    void OnClickGoto(size_t idx);

private:
    std::vector<Node*> _arrCell;
    int32_t _nExtData1 = 0;
    int32_t _nExtData2 = 0;
    int32_t _nExtData3 = 0;
};

}  // namespace tarnvale
