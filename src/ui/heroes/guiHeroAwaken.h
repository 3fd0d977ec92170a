#pragma once

#include "ui/framework/ModelStage.h"
#include "ui/framework/uiGameWnd.h"
#include "ui/heroes/HeroRules.h"

namespace tarnvale {

class RecyclingList;
class uiRaceMenu;

/// Raises a hero by one step at the price of other heroes, chosen by hand or for many heroes at once.
class guiHeroAwaken : public uiGameWnd {
public:
    /// The main hero, then the materials.
    static constexpr size_t _AWAKEN_SLOTS_ = 4;

    // guiHeroAwaken.cpp: one hero at a time

    void OnCreate() override;
    void Show(int32_t idMolin, int32_t nData2, int32_t nData3) override;
    void Hide(int32_t nData1) override;
    void UpdateUIInfo() override;
    void OnSelectRaceMenu(_eRaceType) override { UpdateUIInfo(); }
    bool IsRedPointLogic(uint32_t index) override;

    void SelectMolin(uint32_t id);
    void OnClickAwakenSlot(size_t idx);
    /// `bForce` skips the warning against a second mythic hero of a kind.
    void OnClickAwaken(bool bForce);
    void OnClickBack();
    void OnClickTip();
    void OnClickWeekHeroPack();

    Molin* GetMolinFilter(int32_t n) const { return OwnedHeroAt(_listMolinSort, n); }
    static std::vector<Molin*> GetAwakenMolinList();
    bool isMainAwakenId(uint32_t id) const { return id == _arrAwakenSlotId[0]; }
    bool isMaterialAwakenId(uint32_t id) const;
    /// Whether the hero cannot go into a material slot now.
    bool isMolinLock(uint32_t id) const;
    bool IsAwakenEnable(uint32_t id) const;

    // guiHeroAwakenOnekey.cpp: many at once

    const _stOnekeyAwakenPair* GetOnekeyAwakenPair(int32_t n) const;
    /// Flips the pair's tick and answers its new state.
    bool SetOnekeyAwakenPairSelect(int32_t n);
    bool IsInOnekeyAwakenList(uint32_t id) const;
    void UpdateOnekeyUIInfo();
    void OnClickOpenOnekey();
    void OnClickOnkeySelectAll();
    void OnClickCloseOnekey();
    void OnClickOnekey();

private:
    Molin* MainHero() const;
    /// The slots in use: none without a main hero.
    size_t SlotCount() const;
    bool AreSlotsFilled() const;
    void DropLostHeroes();
    void ChooseMain(const Molin& hero);
    void ChooseMaterial(Molin& hero);
    void UpdateSlots();
    void UpdateMainHero();
    void UpdateList();

    void BindOnekey();
    void RebuildPairs();
    void DrawPairs(bool fromTop);
    void UpdateOnekeyConfirm();

    std::array<uint32_t, _AWAKEN_SLOTS_> _arrAwakenSlotId{};
    TapUnlock _unlock;
    std::vector<uint32_t> _listMolinSort;
    std::vector<uint32_t> _listAwakenEnable;
    std::vector<_stOnekeyAwakenPair> _listOnekeyAwakenPair;
    /// The badge's last answer, and the number of candidates it was given for.
    uint32_t _uLastRPMolinAmount = 0xFFFFFFFF;
    bool _bLastRPMolin = false;
    ModelStage _stage;

    uiRaceMenu* _uiRaceMenu = nullptr;
    RecyclingList* _list = nullptr;
    Node* _hero = nullptr;
    Node* _onekey = nullptr;
    std::vector<Button*> _slots;
};

}  // namespace tarnvale
