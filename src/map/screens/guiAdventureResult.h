#pragma once

#include "core/screens/MapScreens.h"
#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class Player;
class RecyclingList;

/// The end of a run: what it has gained, and the choices of a player who leaves, has fallen or has finished the stage.
class guiAdventureResult : public uiGameWnd, public AdventureResultScreen {
public:
    void OnCreate() override;
    bool IsPopAnimationEffect() override { return true; }
    /// Takes an `_eAdventureResultMode`, and the x and y of the block to report.
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    Item* GetFilterItem(int32_t idx) const;

    void OnClickStopAdventure();
    void OnClickDeadAdventure();
    void OnClickFinishAdventure();
    void OnClickReliveAdventure();

    void ShowRelifeConfirmLayer();
    void OnClickCloseRelifeConfirm();
    void OnClickRelifeConfirmCost();
    void OnClickRelifeConfirmFree();
    void OnClickRelifeConfirmVideo();
    /// Asks for the run's one free revival.
    void OnVideoFinish() override;

private:
    void UpdateChoices(const Player& player);
    void UpdateLog(const Player& player);
    void UpdateReliveConfirm(const Player& player);
    void Exit(uint32_t reason);
    void Depart();
    void RequestRelive(Player& player, bool free) const;

    Node* _tfContext = nullptr;
    Node* _tfOperations = nullptr;
    Node* _tfReliveConfirm = nullptr;
    RecyclingList* _lvsItem = nullptr;
    std::vector<Text*> _arrCopymapLogTxt;

    int32_t _nExtData1 = 0;
    int32_t _nExtData2 = 0;
    int32_t _nExtData3 = 0;
    std::vector<std::shared_ptr<Item>> _listItemFilter;
};

}  // namespace tarnvale
