#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class Molin;

/// Ten slots whose heroes borrow the level of the player's fifth-highest hero.
class guiSoulResonance : public uiGameWnd {
public:
    void OnCreate() override;
    bool IsPopAnimationEffect() override { return true; }
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    bool IsRedPointLogic(uint32_t index) override;
    bool IsGreenPointLogic(uint32_t index) override;

    void OnClickSoulResonanceSlot(uint32_t slot);
    void OnClickSoulResonanceHeroSlot(uint32_t slot);
    /// The hero picker's answer.
    void OnAssignHero(uint32_t slot, const Molin* hero);

private:
    std::vector<Node*> _slots;
};

}  // namespace tarnvale
