#pragma once

#include "ui/framework/uiGameWnd.h"
#include "ui/heroes/HeroRules.h"

namespace tarnvale {

class RecyclingList;
class uiRaceMenu;

/// Turns heroes back into resources: resets a level, dismisses common heroes, or undoes awakenings.
class guiHeroFireReset : public uiGameWnd {
public:
    enum Tab : int32_t { kReset, kDismiss, kRollback, _UI_TAB_MAX_ };
    static constexpr size_t _UI_HERO_FIRE_ONE_MAX_ = 30;
    /// The badge that points to automatic dismissal.
    static constexpr uint32_t kAutoFireBadge = 0xFFFFFFFE;

    // guiHeroFireReset.cpp: the lists and the buttons

    void OnCreate() override;
    void Show(int32_t tab, int32_t nData2, int32_t nData3) override;
    void Hide(int32_t nData1) override;
    void UpdateUIInfo() override;
    void OnSelectRaceMenu(_eRaceType) override { UpdateUIInfo(); }
    bool IsRedPointLogic(uint32_t index) override;

    Molin* GetHeroFilter(int32_t n) const { return OwnedHeroAt(_listMolinSort, n); }
    bool IsHeroInSelect(uint32_t id) const;

    void OnClickTab(int32_t tab);
    void OnClickHeroSlot(uint32_t id);
    void OnClickFireHeroShowSlots(size_t idx);
    void OnClickOnekey();
    void OnClickFire();
    void OnClickFireCancel();
    void OnClickFireConfirm();
    void OnClickReset();
    void OnClickRollback();
    void OnClickAutoOn(bool on);
    void OnClickCloseTipAutoFire();
    void OnClickShop();

    // guiHeroFireResetPreview.cpp: what the player will get back

    Item* GetHeroFireResource(int32_t n) const;
    /// Adds the heroes that one of this step was made from, itself included: those of its own kind, and the others.
    static void MolinRollback_in(uint32_t step, uint32_t& selfCount, uint32_t& raceCount, bool race);

private:
    void UpdateTabs();
    void UpdateDismissControls();
    void UpdateResetControls();
    void UpdateList();
    /// Tells the player when the backpack cannot take the preview.
    bool CheckBackpackRoom() const;

    void UpdatePreview();
    void PreviewDismissal();
    void PreviewRollbackStones(const Molin& hero);
    void PreviewLevelRefund(const Molin& hero);
    void AddResource(uint32_t idData, uint32_t amount);

    int32_t _idxMenuTab = kDismiss;
    std::vector<uint32_t> _listSelectHeroId;
    std::vector<uint32_t> _listMolinSort;
    std::vector<std::shared_ptr<Item>> _listHeroFireResource;
    TapUnlock _unlock;
    uint32_t _uLastShowTipTime = 0;

    uiRaceMenu* _uiRaceMenu = nullptr;
    RecyclingList* _list = nullptr;
    Node* _altar = nullptr;
    Node* _confirm = nullptr;
    Node* _autoFireTip = nullptr;
    std::vector<Button*> _tabs;
    std::vector<Button*> _arrFireHerosShow;
};

}  // namespace tarnvale
