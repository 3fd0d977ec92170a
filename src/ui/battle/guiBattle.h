#pragma once

#include <memory>
#include <vector>

#include "core/screens/BattleScreens.h"
#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class Image;
class uiSkillCard;

/// The display of a running fight: both teams, the clock, the hand of cards and the player's few controls.
///
/// Each section below is defined in the source file that it names.
class guiBattle : public uiGameWnd, public BattleScreen {
public:
    static constexpr int32_t kNoCardSlot = 2147483647;

    // guiBattle.cpp

    void OnCreate() override;
    void OnUpdate() override;
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    /// Redraws everything but the hand.
    void UpdateUIInfo() override;
    void OnEnterBattleScene() { UpdateUIInfo(); }
    void OnClickPlaySpeed();
    void OnClickAuto(bool bAuto);
    void OnClickPauseBattle();
    void OnClickTeamer(uint32_t) {}
    void OnClickTagTeamer(uint32_t) {}
    /// Test switches, whose buttons are hidden.
    void OnClickSameCardMode();
    void OnClickOneBloodMode() { _bOneBloodMode = !_bOneBloodMode; }
    bool IsOneBloodMode() override { return _bOneBloodMode; }

    // guiBattleCards.cpp: the hand and the energy

    /// Lays the hand out on the card slots.
    void UpdateSkillCardInfo();
    void OnSpawnNewSkillCard(SkillCardInfo*) override { UpdateSkillCardInfo(); }
    void OnHeroDeadClearCard(int32_t) override { UpdateSkillCardInfo(); }
    void OnResetCardPool() override { UpdateSkillCardInfo(); }
    void OnSpawnKOSkill(uint32_t, uint32_t) override { UpdateUIInfo(); }
    void OnEnergyChange(uint32_t, uint32_t) override { UpdateUIInfo(); }
    void OnClickUseSkillCard(SkillCardInfo* card, bool bForceLearn = false) override;
    void OnLeaveBattleScene() override;
    int32_t GetSkillCardPositionById(uint32_t idCard) const;
    uiSkillCard* GetSkillCardUI(uint32_t idx) const;
    void ShowSkillDesc(SkillCardInfo* card);
    void OnClickCloseSkillDesc();
    void AutoCloseSkillDesc() { OnClickCloseSkillDesc(); }

    // guiBattleCaster.cpp: what the side's invisible caster does: the god weapon, remains and item skills

    void UpdateGodWeaponUIInfo();
    void OnClickGodWeapon() override;
    void ShowCastGodWeaponSkill();
    void CastGodWeaponSkill();
    void OnRemainsEffect(uint32_t idItem) override;
    void OnClickItemSkillInstallSlot(Item* item);

private:
    void ShowTitle(const Player& player);
    void ShowBadges(const Player& player);
    void UpdateControls(const Player& player);
    void UpdateTeams(const Player& player, const IRole* opponent);
    void UpdateMonsterKind(const Player& player);
    void UpdateKillCounter(const Player& player, const IRole* opponent);
    bool UpdateReserve(std::string_view half, const IRole* side);

    void BindCards();
    void ClearCards();
    uiSkillCard* SlotFor(SkillCardInfo* card);
    void UpdateEnergy(const Player& player);
    void UpdateEnergyRace(_eRaceType race);
    void UpdateNextCardBar(const Player& player);

    void BindCaster();
    void ShowRemains(const Player& player);

    /// Null until the first show.
    Node* _tfBattle = nullptr;
    std::vector<Button*> _arrTeamer;
    std::vector<Button*> _arrTagTeamer;
    bool _bOneBloodMode = false;

    std::vector<uiSkillCard*> _arrBattleSkillCard;
    Image* _imgNextCardBar = nullptr;

    Node* _tfGodWeapon = nullptr;
    Node* _tfGodWeaponSkillCast = nullptr;
    float _fGodWeaponCastIconY = 0;
    std::vector<Button*> _arrRemainsSlots;
    std::vector<std::shared_ptr<Item>> _arrRemainsSlotsItemFill;
};

}  // namespace tarnvale
