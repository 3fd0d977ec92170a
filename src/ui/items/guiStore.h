#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class RecyclingList;
class guiItemDesc;

/// The storage: the backpack and the currencies by tab, a description of the chosen entry, and a panel that
/// decomposes all equipment of the ticked qualities.
class guiStore : public uiGameWnd {
public:
    enum Tab : uint32_t { kItems, kEquipment, kCurrencies, kEverything, _UI_BACKPACK_TAB_MAX_ };
    static constexpr uint32_t kQualities = 10;

    void OnCreate() override;
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    bool IsRedPointLogic(uint32_t index) override;
    void UpdateHelpRedPoint() override;
    void OnClickClose() override;

    void OnClickTab(uint32_t idx);
    Item* GetFilterItem(int32_t idx) const;
    bool IsSelectItem(const Item* item) const;
    void OnClickItemSlot(Item* item);
    void ShowItemInfo(Item* item);

    void OnClickOnekeyDecompose();
    void OnClickODCell(uint32_t quality);
    void OnClickOnekeyDecomposeNow();
    void OnClickCloseOnekeyDecompose();

private:
    void BindDecomposePanel();

    std::vector<Button*> _arrMenuTab;
    Node* _tfInfo = nullptr;
    RecyclingList* _list = nullptr;
    guiItemDesc* _uiItemDesc = nullptr;
    Node* _tfOnekeyDecompose = nullptr;
    std::vector<Node*> _arrODQuality;

    uint32_t _idxMenuTab = kEverything;
    std::vector<std::shared_ptr<Item>> _listItemFilter;
    std::shared_ptr<Item> _currentShowItem;
    std::array<bool, kQualities> _arrODCheckFlag{};
};

}  // namespace tarnvale
