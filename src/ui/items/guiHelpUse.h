#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

/// Lists the packs in the backpack that hold what the player is short of, and opens them.
class guiHelpUse : public uiGameWnd {
public:
    static constexpr size_t _UI_HELPUSE_CELL_ = 5;

    void OnCreate() override;
    bool IsPopAnimationEffect() override { return true; }
    /// The first two words are an item type and a sub-type.
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    /// Collects the backpack's items of that kind; true when there are any.
    bool hasHelpUse(int32_t nType, int32_t nSubType);
    void OnClickUse(int32_t idx);

private:
    std::vector<Node*> _arrCell;
    std::vector<std::shared_ptr<Item>> _listItem;
    int32_t _nExtData1 = 0;
    int32_t _nExtData2 = 0;
};

}  // namespace tarnvale
