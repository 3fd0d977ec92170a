#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class RecyclingList;

/// The catalogue of the remains that a run can yield, with what each does at its four levels.
class guiRemains : public uiGameWnd {
public:
    void OnCreate() override;
    bool IsPopAnimationEffect() override { return true; }
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;

    Item* GetItemFilterByIdx(int32_t idx) const;
    void OnClickItemSlot(Item* item);
    bool IsSelectItem(const Item* item) const;

private:
    RecyclingList* _lvsRemainsItem = nullptr;
    Button* _btnCurrentSelectRemians = nullptr;
    Text* _txtCurrentSelectRemainsName = nullptr;
    Text* _txtCurrentSelectRemiansDesc = nullptr;
    std::vector<std::shared_ptr<Item>> _listItemFilter;
    std::shared_ptr<Item> _currentShowItem;
};

}  // namespace tarnvale
