#pragma once

#include "core/screens/BattleScreens.h"
#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

/// The daily run of fifteen fights, shown a stage at a time. Each win leaves a chest that bars the road until opened.
class guiExpedition : public uiGameWnd, public ExpeditionScreen {
public:
    static constexpr int32_t _UI_MAPLEVEL_STEP_MAX_ = 5;

    void OnCreate() override;
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    bool IsRedPointLogic(uint32_t index) override;
    /// Asks for the profiles of the players among the opponents.
    void CheckExpeditionTargetInfo() override;

    void OnClickChallenge();
    void OnClickOpenChest();
    void OnClickReset();
    void OnClickBack();

private:
    struct Progress;

    void DrawReset(bool used);
    void DrawLevel(const Progress& progress, int32_t step);
    void DrawChest(const Progress& progress, int32_t step);

    /// The level to fight, or whose chest to open.
    int32_t _nCurrentLevel = 0;

    std::vector<Node*> _levels;
    std::vector<Node*> _chests;
    Button* _challenge = nullptr;
    Button* _openChest = nullptr;
    Button* _reset = nullptr;
};

}  // namespace tarnvale
