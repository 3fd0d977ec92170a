// What the own side's invisible caster shows on the battle screen: the god weapon, remains and item skills.

#include "battle/BattleCamera.h"
#include "battle/MSkill.h"
#include "battle/Skill.h"
#include "battle/VirtualMolin.h"
#include "data/tables/GodEquipmentConfig.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/SkillDataConfig.h"
#include "ui/battle/FightUi.h"
#include "ui/battle/guiBattle.h"
#include "ui/framework/widgets/ValueWidgets.h"

namespace tarnvale {
namespace {

constexpr float kDropTime = 0.3f;
constexpr float kCastDelay = 0.65f;

constexpr uint32_t kRemainsSlots = 15;
constexpr uint32_t kRemainsPerColumn = 5;
constexpr float kRemainsColumnWidth = 125;
constexpr float kRemainsRowHeight = 120;
constexpr float kRemainsMargin = 20;

Skill* CasterSkill(uint32_t id) {
    const VirtualMolin* caster = LocalPlayer() ? LocalPlayer()->GetVirtualMolin() : nullptr;
    // Any missing link, from the player to the caster's skill set, gives null, which IsReady
    // treats as not ready.
    return caster && caster->GetSkill() ? caster->GetSkill()->GetSkill(id) : nullptr;
}

Skill* GodWeaponSkill() {
    if (!LocalPlayer()) return nullptr;
    const _stPlayerData& record = *LocalPlayer()->_playerdata;
    const uint32_t type = record.ucGodEquipmentInstall;
    // The installed type is used as an index into the levels, so a value outside the array means
    // no weapon skill.
    if (type >= record.arrGodEquipmentLevel.size()) return nullptr;
    const GodEquipmentData* row = Tables()->GetGodEquipmentConfig()->GetData(type, record.arrGodEquipmentLevel[type]);
    return row ? CasterSkill(row->idSkill) : nullptr;
}

bool IsReady(const Skill* skill) {
    return skill && !skill->IsInCoolTime();
}

// Checks nothing itself. Callers pass a skill found through CasterSkill, which proves that player,
// caster and skill set exist.
void CastByHand(const Skill& skill) {
    LocalPlayer()->GetVirtualMolin()->GetSkill()->UseSkill(skill._id, true);
}

}  // namespace

void guiBattle::BindCaster() {
    _tfGodWeapon = OnClick("Battle/Button (godweapon)", [this] { OnClickGodWeapon(); })->GetNode();
    _tfGodWeaponSkillCast = _tfBattle->Require("Image (gwskillcast)");
    for (uint32_t i = 0; i < kRemainsSlots; ++i) {
        // The slot number runs on across columns and does not restart: slot 7 is ItemSlot118 (7)
        // in Column (1).
        _arrRemainsSlots.push_back(_tfBattle->Require<Button>(
            Format("Image (remains)/Column ({0})/ItemSlot118 ({1})", i / kRemainsPerColumn, i)));
    }
}

// --- The god weapon

void guiBattle::UpdateGodWeaponUIInfo() {
    const Player* player = LocalPlayer();
    // The battle node is null until the window has been created, so this check lets the method be
    // called earlier.
    if (!player || !_tfBattle) return;
    const int32_t type = player->_playerdata->ucGodEquipmentInstall;
    SetShown(_tfBattle, "Image (nogodweapon)", type == eGodEquipmentNone);
    SetShown(_tfGodWeapon, type != eGodEquipmentNone);
    if (type == eGodEquipmentNone) return;
    SetSprite(_tfGodWeapon, "Image", guiManager::GetGodWeaponIcon(type, true));
    if (const Skill* skill = GodWeaponSkill()) {
        // Cooldown is turned into charge: a quarter of it left gives 0.75, and the glow appears
        // only at exactly 1.
        const float charge = 1 - skill->GetCoolTimePercent();
        _tfGodWeapon->Require<Image>("Bar")->SetFillAmount(charge);
        SetShown(_tfGodWeapon, "Effect", charge == 1);
    }
}

void guiBattle::OnClickGodWeapon() {
    // The visible cast image acts as a lock: while the icon is falling, further clicks are
    // ignored, though the skill itself is still ready.
    if (!_tfBattle || !IsReady(GodWeaponSkill()) || _tfGodWeaponSkillCast->IsActiveSelf()) return;
    SetSprite(_tfGodWeaponSkillCast, "Icon",
              guiManager::GetGodWeaponIcon(LocalPlayer()->_playerdata->ucGodEquipmentInstall, true));
    ShowCastGodWeaponSkill();
}

void guiBattle::ShowCastGodWeaponSkill() {
    Node* icon = _tfGodWeaponSkillCast->Require("Icon");
    // The resting height is noted before the icon is first moved; zero means not yet noted.
    // Reading it on each cast could pick up a height in the middle of a fall.
    if (_fGodWeaponCastIconY == 0) _fGodWeaponCastIconY = icon->LocalPosition().y;
    SetShown(_tfGodWeaponSkillCast, true);
    _tfGodWeaponSkillCast->Require<uiPicAnim>("Effect")->PlaAnim(0);

    icon->SetLocalPosition({icon->LocalPosition().x, ScreenSize().y, 0});
    icon->SetLocalScale(1.5f);
    // The skill is cast 0.95 seconds after the click: 0.3 for the fall and 0.65 of waiting.
    Tween::Sequence(icon)
        .Append(Tween::LocalMoveY(icon, _fGodWeaponCastIconY, kDropTime))
        .Wait(kCastDelay)
        .Call([this] { CastGodWeaponSkill(); });
    // The icon shrinks during the fall and in the same time, so the camera shakes just as it
    // lands.
    Tween::Scale(icon, 1, kDropTime).OnComplete([] {
        if (BattleCamera* camera = App()->GetBattleCamera()) camera->ShakeCameOnYAxis(1.5f, 0.2f);
    });
    Audio()->Play(AudioUI, "skill/1013_003");
}

void guiBattle::CastGodWeaponSkill() {
    // Hidden before any check, so the lock in OnClickGodWeapon is released even if nothing is
    // cast.
    SetShown(_tfGodWeaponSkillCast, false);
    // The fight may have ended while the weapon fell.
    if (const Skill* skill = GodWeaponSkill(); IsReady(skill) && Battle()->IsBattle()) CastByHand(*skill);
}

// --- Remains and item skills

void guiBattle::ShowRemains(const Player& player) {
    // The list is rebuilt on each show and shares ownership of the items. Entry i belongs to slot
    // i, which OnRemainsEffect depends on.
    _arrRemainsSlotsItemFill.clear();
    const ItemPackage& bag = *player.GetBackPackage();
    for (const auto& item : bag._listItem) {
        const bool isRemains = item->GetData() && item->GetData()->_uType == eItemTypeRemains;
        // Remains beyond the fifteenth get no slot and so never flash.
        if (isRemains && _arrRemainsSlotsItemFill.size() < kRemainsSlots) _arrRemainsSlotsItemFill.push_back(item);
    }
    const auto count = static_cast<uint32_t>(_arrRemainsSlotsItemFill.size());
    for (uint32_t i = 0; i < kRemainsSlots; ++i) {
        SetShown(_arrRemainsSlots[i], i < count);
        if (i < count) ShowItemSlot(_arrRemainsSlots[i], _arrRemainsSlotsItemFill[i]);
    }
    Node* panel = _tfBattle->Require("Image (remains)");
    SetShown(panel, count > 0);
    // Leaving here also protects the next line, where count - 1 would wrap around for zero.
    if (count == 0) return;
    // Seven items need (7 - 1) / 5 + 1 = 2 columns and 5 rows, so the panel becomes 250 wide and 5
    // * 120 + 20 = 620 high.
    const uint32_t columns = (count - 1) / kRemainsPerColumn + 1;
    const uint32_t rows = std::min(count, kRemainsPerColumn);
    panel->SetSize({static_cast<float>(columns) * kRemainsColumnWidth,
                    static_cast<float>(rows) * kRemainsRowHeight + kRemainsMargin});
}

void guiBattle::OnRemainsEffect(uint32_t idItem) {
    for (size_t i = 0; i < _arrRemainsSlotsItemFill.size(); ++i) {
        // The loop goes on after a match, so several slots holding the same item id flash
        // together.
        if (_arrRemainsSlotsItemFill[i]->GetID() != idItem) continue;
        Node* flash = _arrRemainsSlots[i]->GetNode()->Require("Effect");
        // An effect that triggers again during the 0.4 seconds starts over; the old sequence would
        // otherwise hide the flash early.
        Tween::KillAll(flash);
        SetShown(flash, true);
        Tween::Sequence(flash).Append(Tween::Fade(flash, 0.8f, 0.2f)).Append(Tween::Fade(flash, 0, 0.2f)).Call([flash] {
            SetShown(flash, false);
        });
    }
}

void guiBattle::OnClickItemSkillInstallSlot(Item* item) {
    // For these items _effectData0 is the id of the skill that the caster uses.
    const Skill* skill = item && item->GetData() ? CasterSkill(item->GetData()->_effectData0) : nullptr;
    if (!_tfBattle || !IsReady(skill)) return;
    // The name is taken before the cast, so the tip no longer needs the skill afterwards.
    const std::string name = skill->GetData()->getName();
    CastByHand(*skill);
    // Each use gets its own copy of the tip, so casts in quick succession do not overwrite each
    // other's text.
    Node* tip = Instantiate("Image (itemskillcast)", _tfBattle);
    SetText(tip, kLabel, name);
    // The offset of 353 is in layout units and is scaled to match the screen size, which keeps the
    // tip in place at other resolutions.
    tip->SetPosition({ScreenSize().x * 0.5f - 353 * GetNode()->WorldScale().x, ScreenSize().y * 0.6f, 0});
    Gui()->SetMoveOffset(tip, {0, -60, 0});
}

}  // namespace tarnvale
