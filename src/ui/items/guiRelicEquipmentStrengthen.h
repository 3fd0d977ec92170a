#pragma once

#include "ui/items/PieceWindow.h"

namespace tarnvale {

/// Buys a relic one level after another.
class guiRelicEquipmentStrengthen : public PieceWindow {
public:
    static constexpr size_t _UI_MAX_RELICEQUIPMENT_ATTR_LINE_ = 6;

    void OnCreate() override;
    void Hide(int32_t nData1) override;
    void UpdateUIInfo() override;
    void OnClickRelicEquipmentStrengthen();

private:
    Button* _btnOk = nullptr;
};

}  // namespace tarnvale
