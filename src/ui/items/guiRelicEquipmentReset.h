#pragma once

#include "ui/items/PieceWindow.h"

namespace tarnvale {

/// Takes a relic back to its first level for a fee, and returns what its levels cost.
class guiRelicEquipmentReset : public PieceWindow {
public:
    void OnCreate() override;
    void UpdateUIInfo() override;
    void OnClickReset();

private:
    Node* _tfInfo = nullptr;
    /// All that a reset would return, summed over the currencies.
    uint32_t _uMaterialResetAmount = 0;
};

}  // namespace tarnvale
