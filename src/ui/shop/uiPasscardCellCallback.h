#pragma once

#include "ui/framework/uiGameCell.h"

namespace tarnvale {

/// One step of a fund, in the market or the gem game: its goal, its free reward and its paid reward.
class uiPasscardCellCallback : public uiGameCell {
public:
    void ScrollCellIndex(int idx) override;
    void OnClickGetFundFreeReward(uint32_t kind, uint32_t idx);
    void OnClickGetFundIAPReward(uint32_t kind, uint32_t idx);
    void OnClickIAPShow();
};

}  // namespace tarnvale
