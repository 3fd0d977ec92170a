#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

/// The areas of the Abyss Land with the player's progress, and the way into a run.
class guiAbyssLand : public uiGameWnd {
public:
    static constexpr size_t _UI_MAX_CELL_ = 9;

    void OnCreate() override;
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;

    void OnClickGo();
    void OnClickTip();
    void OnClickRemainsBook();

private:
    void UpdateArea(size_t index, uint32_t step, bool current);

    std::vector<Node*> _arrAbyssLand;
    std::vector<Text*> _arrAbyssLandStatus;
    Text* _txtAdventureCost = nullptr;
    Text* _txtAdventureLevelTip = nullptr;
};

}  // namespace tarnvale
