#pragma once

#include <deque>

#include "ui/framework/dialogs/uiCommonDialog.h"

namespace tarnvale {

class ScrollView;

/// Reveals the items just received, one list after another, or previews what a gift box may hold.
class uiCommonDialog_Reward : public uiCommonDialog {
public:
    /// The text id that asks for a preview.
    static constexpr uint32_t kTextPreview = 8012;

    void OnCreate() override;
    /// For a reward the flag is the `_eBFuncType` of the dungeon block that gave it; for a preview it says that only
    /// some of the items will drop. `idExtra` marks one item as extra, and the mask's bits the boosted kinds of money.
    void ShowItemList(const std::vector<std::shared_ptr<Item>>& listItem, uint32_t idGameTxt = 0,
                      uint32_t uClearFuncOrRandomFlag = 0, uint32_t idExtra = 0, uint32_t uAddonMask = 0);
    void SetTitle(const std::string& szTitle);
    void AddDelayShow(const std::vector<std::shared_ptr<Item>>& listItem) { _listDelayShow.push_back(listItem); }
    void ShowOneByOne();
    void DelayEnableClose();
    /// Moves on to the next waiting list, if there is one.
    void OnClickClose() override;

private:
    Node* ShowHeader(bool preview, size_t count);
    void MarkBonus(const Node* slot, const Node* header, const Item& item, uint32_t uClearFunc, uint32_t idExtra,
                   uint32_t uAddonMask);
    void FitGrid(size_t count);

    std::vector<Node*> _arrHeaders;
    ScrollView* _scroll = nullptr;
    Node* _tfItemGrid = nullptr;
    std::vector<Button*> _arrRewardItemSlots;
    std::vector<Node*> _arrRewardItemSlotsEffect;

    std::deque<std::vector<std::shared_ptr<Item>>> _listDelayShow;
    size_t _nShowMax = 0;
    uint32_t _uCurrentOneByOne = 0;
};

}  // namespace tarnvale
