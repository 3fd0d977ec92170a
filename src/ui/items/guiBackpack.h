#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class guiItemDesc;

/// The bag of a dungeon run: its items and the money gained, its remains and its runes.
class guiBackpack : public uiGameWnd {
public:
    enum Tab : uint32_t { kItems, kRemains, kRunes, _UI_BACKPACK_TAB_MAX_ };

    void OnCreate() override;
    bool IsPopAnimationEffect() override { return true; }
    /// The first word is the tab.
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;

    void OnClickTab(uint32_t idx);
    Item* GetItemFilterByIdx(int32_t idx) const;
    bool IsSelectItem(const Item* item) const;
    void OnClickItemSlot(Item* item);
    void ShowItemInfo(Item* item);

private:
    void ListItems();
    void DrawList();

    std::vector<Button*> _arrMenuTab;
    std::array<Node*, _UI_BACKPACK_TAB_MAX_> _arrPanel{};
    guiItemDesc* _uiItemDesc = nullptr;

    uint32_t _idxMenuTab = kItems;
    std::vector<std::shared_ptr<Item>> _listItemFilter;
    std::shared_ptr<Item> _currentShowItem;
};

}  // namespace tarnvale
