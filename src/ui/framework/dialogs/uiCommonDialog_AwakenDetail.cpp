/*
 * Compares a hero before and after a change, either by two hero slots when its step rose or by two
 * skill slots when a skill changed. ShowAwakenDetail chooses between the two and then fills five
 * rows that slide in one after another. The old values come from the RoleAttr passed in and the
 * new ones from the hero, which must therefore already carry the change. OnUpdate adds up the time
 * since the showing began, and OnClickClose reads it.
 */
#include "ui/framework/dialogs/uiCommonDialog_AwakenDetail.h"

#include "data/tables/MolinDataConfig.h"
#include "data/tables/SkillDataConfig.h"
#include "engine/animation/Tween.h"
#include "model/Molin.h"
#include "ui/framework/Ui.h"

namespace tarnvale {
namespace {

// The last row waits 0.2 * 4 = 0.8 s and slides for 0.4 s, so all stand still at 1.2 s. Longer
// delays or more rows call for a longer guard.
constexpr float kGuardSeconds = 1.4f;
constexpr float kOffScreenX = -3000;

// These index the cells of the layout's grid. After the maximum level and the power, three
// attribute rows make up the five.
enum Row : size_t { kMaxLevelRow, kPowerRow, kFirstAttributeRow, kRows = 5 };

const LayoutComponent<uiCommonDialog_AwakenDetail> kComponent("uiCommonDialog_AwakenDetail");

void WriteInStepColor(const Node* parent, std::string_view path, const std::string& text, uint32_t step) {
    Text* label = parent->Require<Text>(path);
    label->SetText(text);
    label->SetColor(GetHeroQualityColor(step));
}

void WriteQuality(const Node* parent, uint32_t step) {
    WriteInStepColor(parent, "TextMeshPro Text (Quality)", Tables()->GetMolinConfig()->GetQualityName(step), step);
}

std::string MaxLevelAt(uint32_t step) {
    // The list begins with step 1, so step 3 reads entry 2. A step without an entry gives an empty
    // text.
    const uint32_t* level = RowAt(Tables()->GetMolinConfig()->_listMolinStepMaxLevel, step - 1);
    return level ? std::to_string(*level) : "";
}

}  // namespace

void uiCommonDialog_AwakenDetail::OnCreate() {
    _tfInfo = Require("Image(Context)/Image(Info)");
    _btnSlotOrg = _tfInfo->Require<Button>("uiMolinSlot118 (0)");
    _btnSlotAwaken = _tfInfo->Require<Button>("uiMolinSlot118 (1)");
    _arrSkills = RequireAll<Button>(_tfInfo, "Image (skills)/Skill ({0})", 2);
    _arrAwakenAttrCell = RequireAll(_tfInfo, "Image (grid)/cell ({0})", kRows);
    CloseOnClick("");
}

void uiCommonDialog_AwakenDetail::ShowAwakenDetail(Molin* m, const RoleAttr& oldAttr, bool bSkillUnlock,
                                                   uint32_t idOldSkill, uint32_t idNewSkill) {
    // The same dialog is shown again and again, so the time counted for the last showing has to be
    // cleared or the guard would already have run out.
    _fShowTimePass = 0;
    const uint32_t step = m->GetStepLev();
    // With neither a new skill nor an unlock, only the hero's step has changed.
    const bool awakening = idNewSkill == 0 && !bSkillUnlock;
    ShowHeader(*m);
    SetShown(_tfInfo, "Image (Title)/TextMeshPro Text (Name)", awakening);
    SetShown(_tfInfo, "Image (Title)/TextMeshPro Text (Upgrade)", !awakening);
    SetShown(_btnSlotOrg, awakening);
    SetShown(_btnSlotAwaken, awakening);
    SetShown(_tfInfo, "Image (skills)", !awakening);
    if (awakening) {
        ShowHeroAt(_btnSlotOrg, *m, step - 1);
        ShowHeroAt(_btnSlotAwaken, *m, step);
    } else {
        ShowSkill(_arrSkills[0], idOldSkill);
        ShowSkill(_arrSkills[1], idNewSkill);
        // The lock goes on the first slot, the one with the old skill, and is taken off again when
        // a later upgrade unlocks nothing.
        SetShown(_arrSkills[0]->GetNode(), "Image (lock)", bSkillUnlock);
    }

    const RoleAttr& attr = *m->GetAttr();
    // An awakening to step 4 shows the limits of steps 3 and 4. An upgrade leaves the step alone,
    // so both sides show the same limit.
    ShowRow(kMaxLevelRow, MaxLevelAt(awakening ? step - 1 : step), MaxLevelAt(step));
    ShowRow(kPowerRow, std::to_string(IRole::CalaculateFightValue(oldAttr)),
            std::to_string(IRole::CalaculateFightValue(attr)));
    for (_eRoleAttrType type : {eRAHP, eRAAttack, eRADefence})
        ShowRow(kFirstAttributeRow + size_t(type), oldAttr.GetDesc(type), attr.GetDesc(type));
    Audio()->Play(AudioUI, "ui_awaken");
}

void uiCommonDialog_AwakenDetail::ShowHeader(const Molin& hero) {
    const Node* top = Require("Image(Context)/Image (Top)");
    const uint32_t step = hero.GetStepLev();
    SetSprite(top, "Image (Quality)", guiManager::GetHeroSlotQualityBG(step, 1));
    WriteInStepColor(top, "TextMeshPro Text (Name)", hero.GetName(), step);
    WriteQuality(top, step);
    SetSprite(top, "Button (race)/icon", guiManager::GetRaceImg(hero.GetData()->uRace));
    SetSprite(top, "Button (profession)/icon", guiManager::GetProfessionImg(hero.GetData()->ucEquipmentProfessionType));
}

void uiCommonDialog_AwakenDetail::ShowHeroAt(Button* slot, Molin& hero, uint32_t step) {
    // Drawn as the hero stood at that step, so that a resonance level is capped by that step's limit too.
    _stMolinInfo& info = *hero.GetInfo();
    // The slot is drawn from the hero itself, so the hero is given the other step for that one
    // call. It must be put back before anything else reads the hero, and nothing may return in
    // between.
    const KXByte now = info.ucStepLev;
    info.ucStepLev = static_cast<KXByte>(step);
    UpdateHeroSlot(slot, &hero);
    info.ucStepLev = now;
    WriteQuality(slot->GetNode(), step);
}

void uiCommonDialog_AwakenDetail::ShowSkill(Button* slot, uint32_t idSkill) {
    const SkillData* skill = Tables()->GetSkillConfig()->GetSkillData(idSkill);
    // An id without a skill, such as the old one when there was none, hides the slot instead of
    // leaving the last skill in it.
    SetShown(slot, skill != nullptr);
    if (skill) UpdateSkillSlot(slot, skill, false, skill->GetSkillLevel());
}

void uiCommonDialog_AwakenDetail::ShowRow(size_t row, const std::string& before, const std::string& after) {
    Node* cell = _arrAwakenAttrCell[row];
    SetText(cell, "TextMeshPro Text (oldvalue)", before);
    SetText(cell, "TextMeshPro Text (value)", after);
    // A slide from an earlier showing may still be running or waiting, and it would pull the cell
    // along against the new one.
    Tween::KillAll(cell);
    cell->SetLocalPosition({kOffScreenX, cell->LocalPosition().y, 0});
    Tween::LocalMoveX(cell, 0, 0.4f).SetDelay(0.2f * row);
}

void uiCommonDialog_AwakenDetail::OnUpdate() {
    _fShowTimePass += Time::Delta();
}

void uiCommonDialog_AwakenDetail::OnClickClose() {
    // A press that comes too early is dropped, not remembered, so the player has to press again.
    if (_fShowTimePass >= kGuardSeconds) Hide(0);
}

}  // namespace tarnvale
