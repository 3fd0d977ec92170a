#pragma once

#include "ui/framework/dialogs/uiCommonDialog.h"

namespace tarnvale {

/// Spends summoning stones on heroes of a chosen race, one or ten at a time.
class uiCommonDialog_RaceSummon : public uiCommonDialog {
public:
    void OnCreate() override;
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    void OnClickSummonRace(int32_t idx, int32_t amount);

private:
    /// By race; null for one that the layout does not offer.
    std::array<Node*, eRaceMax> _arrRaceButton{};
};

}  // namespace tarnvale
