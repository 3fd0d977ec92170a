#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class Player;

/// The entrance to the king tower and the four races' towers.
class guiKingTower : public uiGameWnd {
public:
    static constexpr uint32_t _UI_TWOER_CELL_MAX_ = 5;

    void OnCreate() override;
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    bool IsRedPointLogic(uint32_t index) override;

    void OnClickTower(uint32_t idx);
    void OnClickBack();
    void OnClickTips();
    void OnClickRank();

private:
    void DrawTower(const Player& player, uint32_t idx);
    bool CanBeatNextFloor(const Player& player, uint32_t idx);

    std::array<Text*, _UI_TWOER_CELL_MAX_> _arrCellTowerTip{};
    std::array<std::vector<Button*>, _UI_TWOER_CELL_MAX_> _arrCellTowerRewardSlots;
    std::array<Node*, _UI_TWOER_CELL_MAX_> _arrCellTowerNoActive{};
    Node* _tfNewTip = nullptr;

    /// The floors found beatable, and at which power. A badge stays on for as long as its tower is open.
    uint32_t _uLastRPTeamPower = 0;
    std::array<uint32_t, _UI_TWOER_CELL_MAX_> _arrRPLevel{};
    std::array<bool, _UI_TWOER_CELL_MAX_> _arrRP{};
};

}  // namespace tarnvale
