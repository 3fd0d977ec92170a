#pragma once

#include "core/screens/HeroScreens.h"
#include "ui/framework/ModelStage.h"
#include "ui/framework/uiGameWnd.h"
#include "ui/heroes/HeroRef.h"

namespace tarnvale {

/// One hero in full, and for an owned one outside a dungeon run the place to level, equip and lock it.
class guiHeroInfo : public uiGameWnd, public HeroInfoScreen {
public:
    /// The second value of `Show`: where the window was opened from.
    enum Mode : int32_t {
        kFromHeroList = 0,
        kFromDungeon = eUINolveType,
        kFromTeamSelection = eUISelectTeamType,
        kViewOnly = eUIPlayerInfoType,
    };

    // guiHeroInfo.cpp: the display

    void OnCreate() override;
    void OnUpdate() override;
    void Show(int32_t idMolin, int32_t mode, int32_t nData3) override;
    /// Shows anybody's hero, view-only.
    void ShowHeroInfo(Molin* hero);
    void Hide(int32_t nData1) override;
    void UpdateUIInfo() override;
    void UpdateMolinInfo();
    Molin* GetCurrentSelectMolin() const;
    bool isCanUpgradeMode() const;
    void ShowAttrUpgradeFlash();
    void HideAttrUpgradeFlash();
    void OnclickPreHero();
    void OnClickNextHero();

    // guiHeroInfoGrowth.cpp: what changes the hero

    void OnClickUpgrade();
    void OnUpgradeSuccess(uint32_t idMolin, const RoleAttr& oldAttr, const std::array<uint32_t, 3>& oldSkillIds,
                          const std::array<bool, 3>& oldUnlocked) override;
    void OnClickOnekeyEquip();
    void OnClickOnekeyUnEquip();
    void OnClickMolinLockOrUnlock();
    bool IsRedPointLogic(uint32_t index) override;
    void UpdateHelpRedPoint() override;

private:
    void BindDetailButtons();
    void BindSlots();
    void BindGrowthButtons();
    /// Adds a listener that runs only with a current hero.
    void OnHeroClick(const Node* button, std::function<void(Molin&)> action);
    void UpdateModeControls(const Molin& hero);
    void UpdateUpgradeArea(const Molin& hero);
    void UpdateCounters(const Molin& hero);
    void UpdateRelics(Molin& hero);
    void UpdateEquipment(const Molin& hero);
    void UpdateAttributes(const Molin& hero);
    void UpdateModel(const Molin& hero);
    void DestoryModelView() { _stage.Clear(); }
    void FlourishAndWait();
    void DelayTalk();
    void SwitchTo(int32_t position);
    void PlaySwitchHeroUI();
    void OnClickWornSlot(const Molin& hero, Item* worn, int32_t kind, int32_t slot);
    void OnClickAwaken(const Molin& hero);

    uint32_t _idMolin = 0;
    int32_t _nExtData2 = kFromHeroList;
    HeroRef _mShow;
    uint32_t _idLastMolin = 0;
    uint32_t _uLastPower = 0;
    uint32_t _uLastLevel = 0;
    ModelStage _stage;
    /// The place among the windows that the layout gave this one.
    int _homeOrder = 0;

    Node* _hero = nullptr;
    Node* _info = nullptr;
    Node* _upgrade = nullptr;
    std::vector<Node*> _equipmentFrames;
    std::vector<Node*> _relicFrames;
    std::vector<Button*> _skills;
};

}  // namespace tarnvale
