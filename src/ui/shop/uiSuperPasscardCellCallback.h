#pragma once

#include "ui/framework/uiGameCell.h"

namespace tarnvale {

/// One level of the luxury pass, with its free reward and its paid reward.
class uiSuperPasscardCellCallback : public uiGameCell {
public:
    void ScrollCellIndex(int idx) override;
    void UpdateCellInfo(const Node* root, uint32_t idx);
    void OnClickGetReward(uint32_t idx);
    void OnClickGetSuperReward(uint32_t idx);
};

}  // namespace tarnvale
