#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class Molin;
class RecyclingList;

/// Lets the player pick one owned hero or one item for another window. The opener shows it with its own window type,
/// hands over the choices, and is called back on confirmation.
class guiHeroSelect : public uiGameWnd {
public:
    void OnCreate() override;
    bool IsPopAnimationEffect() override { return true; }
    void Show(int32_t opener, int32_t openerValue, int32_t nData3) override;
    void ShowMyHeroList(const std::vector<Molin*>& listMolin);
    /// Offers the items with these data ids.
    void ShowSelectLib(const std::vector<uint32_t>& listHeroItem);
    /// Offers the hero stones of these hero kinds.
    void ShowSelectLibByHeroList(const std::vector<uint32_t>& listHero);

    Molin* GetMolinFilter(int32_t n) const;
    Item* GetFilterItem(int32_t n) const;
    void SelectMolin(const IMolin* hero);
    void OnClickItemSlot(Item* item);
    bool IsSelectMolin(const IMolin* hero) const;
    bool IsSelectItem(const Item* item) const { return item && item == _currentSelectItem.get(); }
    void OnClickSelectHero();

private:
    void ShowList(RecyclingList* list, size_t count);
    void ShowChoice(RecyclingList* list, const std::string& name);
    void HandBack(Molin& hero) const;
    void HandBack(const Item& item) const;

    int32_t _nExtData1 = 0;
    int32_t _nExtData2 = 0;
    std::vector<uint32_t> _listMolinLib;
    std::vector<std::shared_ptr<Item>> _listHeroItemFilter;
    uint32_t _currentSelect = 0;
    std::shared_ptr<Item> _currentSelectItem;
    RecyclingList* _heroes = nullptr;
    RecyclingList* _items = nullptr;
    Button* _confirm = nullptr;
};

}  // namespace tarnvale
