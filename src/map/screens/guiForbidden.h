#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class Sprite;

/// The areas of the Forbidden Land, and the panel through which the current one is entered.
class guiForbidden : public uiGameWnd {
public:
    static constexpr size_t _UI_CELL_MAX_ = 10;

    void OnCreate() override;
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void Hide(int32_t nData1) override;
    void UpdateUIInfo() override;
    bool IsRedPointLogic(uint32_t index) override;
    void UpdateForbiddenGOUIInfo();
    /// An area's picture; null past the last.
    const Sprite* GetBGSpr(size_t idx);

    void OnClickBack();
    void OnClickTip();
    void OnClickRemainsBook();
    void OnClickLand(size_t idx);
    void OnClickCloseGo();
    void OnClickGo();

private:
    void UpdateCell(size_t index, uint32_t step);
    /// Fills the name and the status under `land`.
    /// A locked area is worded as `lockedWording` is, an open one as the first cell's status.
    void DescribeArea(const Node* land, size_t index, uint32_t step, Text* lockedWording) const;

    std::vector<Node*> _arrCell;
    std::vector<Text*> _arrCellTxt;
    /// The frame of an open and of a locked area.
    std::array<const Sprite*, 2> _arrCellSPR{};
    std::array<const Sprite*, _UI_CELL_MAX_> _arrForbiddenSPR{};
    Node* _tfGo = nullptr;
    Node* _tfGoInfo = nullptr;
    std::vector<Button*> _arrBossRewardSlots;
    Button* _btnGo = nullptr;
    size_t _idxLandGo = 0;
};

}  // namespace tarnvale
