#pragma once

#include "ui/framework/dialogs/uiCommonDialog.h"

namespace tarnvale {

class Player;

/// Offers the three remains of a run's chest and marks the most useful. The only way out is to choose.
class uiCommonDialog_RemiansChest : public uiCommonDialog {
public:
    void OnCreate() override;
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;

    void OnClickSelectRemains(uint32_t idx);
    void OnClickSelectRemainsConfirm(uint32_t idx);

private:
    /// Returns the card's score.
    uint32_t DrawCard(const Node* card, const Player& player, uint32_t idData);

    Text* _txtRemainsTip = nullptr;
    std::vector<Node*> _arrCards;
    /// The next redraw selects the best card.
    bool _bFirstTimeUpdate = false;
    uint32_t _idxSelectRemains = 0;
};

}  // namespace tarnvale
