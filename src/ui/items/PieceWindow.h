#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

/// Base of the dialogs that work on one piece of equipment or one relic, worn or in the backpack.
class PieceWindow : public uiGameWnd {
public:
    void OnCreate() override;
    bool IsPopAnimationEffect() override { return true; }
    /// The words are the piece's instance id, its wearer's id or 0, and the wearer's slot.
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;

protected:
    /// Null once the piece is gone.
    Item* CurrentPiece(bool isRelic) const;

    uint32_t _idEquipment = 0;
    uint32_t _idHero = 0;
    uint32_t _eEquipmentType = 0;
};

}  // namespace tarnvale
