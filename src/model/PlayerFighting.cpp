// Ties the own side's cards and energy to the battle window.
#include "battle/GameBattle.h"
#include "core/app/GameApplication.h"
#include "core/screens/Screens.h"
#include "model/Player.h"

namespace tarnvale {

// Keeps the battle window in step with the own side's cards and energy: the player's state changes
// first and the window is told afterwards. A new card joins the list before the window receives a
// plain pointer to it, so the list keeps the card alive. Automatic skills count as on in a PvP
// battle whatever the player's own switch says.
bool Player::IsAutoSkill() const {
    const GameBattle* battle = App()->GetGameBattle();
    return _bAutoSkill || (battle && battle->IsPvp());
}

void Player::OnSpawnNewSkillCard(std::shared_ptr<SkillCardInfo> sci) {
    _listSkillCardInfo.push_back(sci);
    Screens().Battle().OnSpawnNewSkillCard(sci.get());
}

bool Player::UseSkillCard(uint32_t idx, bool, bool bDeadClear) {
    const bool used = IPlayer::UseSkillCard(idx, false, bDeadClear);
    if (bDeadClear) Screens().Battle().OnHeroDeadClearCard(static_cast<int32_t>(idx));
    return used;
}

void Player::OnThinkingUseCard(uint32_t index) {
    if (SkillCardInfo* card = GetSkillCardInfoByIdx(index)) Screens().Battle().OnClickUseSkillCard(card);
}

void Player::OnSpawnKOSkill(uint32_t idM, uint32_t idKOSkill) {
    IPlayer::OnSpawnKOSkill(idM, idKOSkill);
    Screens().Battle().OnSpawnKOSkill(idM, idKOSkill);
}

void Player::SetEnergy(uint32_t val) {
    // The old value must be read before the base class changes it. The new one is read back
    // instead of using val, so the window shows what was really stored.
    const uint32_t before = GetEnergy();
    IPlayer::SetEnergy(val);
    Screens().Battle().OnEnergyChange(before, GetEnergy());
}

void Player::AddEnergy(int32_t val) {
    const uint32_t before = GetEnergy();
    IPlayer::AddEnergy(val);
    Screens().Battle().OnEnergyChange(before, GetEnergy());
}

void Player::OnResetCardPool() {
    Screens().Battle().OnResetCardPool();
}

uint32_t Player::GetGodEquipmentSkillId() const {
    const uint32_t type = getCurrentInstallGodWeaponType();
    return type == eGodEquipmentNone ? 0 : GetGodEquipmentSkillOfType(type);
}

}  // namespace tarnvale
