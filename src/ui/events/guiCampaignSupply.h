#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

/// The week's chain of supply packs, which are taken in order.
class guiCampaignSupply : public uiGameWnd {
public:
    static constexpr size_t _UI_MAX_CELL_ = 12;

    void OnCreate() override;
    void OnFixedUpdate() override;
    bool IsPopAnimationEffect() override { return true; }
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    bool IsRedPointLogic(uint32_t index) override;

    void SetRPAgain() { _bRPEveryEnterGame = true; }
    void OnClickGet(size_t idx);

private:
    void UpdateLeaveTime();
    void UpdateCell(size_t step, bool current);
    void OfferMonthCard(bool super);

    std::vector<Node*> _arrCell;
    /// Keeps the badge of a locked step lit until the player has looked.
    bool _bRPEveryEnterGame = true;
};

}  // namespace tarnvale
