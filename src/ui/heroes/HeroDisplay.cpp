/*
 * Fills the parts that hero windows have in common, namely skill slots, heading, race and
 * profession texts, and opens the description of a skill. The functions keep no state: they look
 * up table rows and write into child nodes found by path, so those paths must match the layouts.
 * ShownSkillIds fixes the order of the slots for both DrawSkills and ShowSkillDescription, so a
 * slot number means the same skill in each.
 */
#include "ui/heroes/HeroDisplay.h"

#include "battle/IMolin.h"
#include "data/GameTextIds.h"
#include "data/tables/MolinDataConfig.h"
#include "data/tables/SkillDataConfig.h"
#include "ui/framework/Ui.h"
#include "ui/framework/widgets/ButtonWidgets.h"
#include "ui/items/guiItemDesc.h"

namespace tarnvale {

namespace {

// The profession number is added to each.
constexpr uint32_t kProfessionNames = 5023;
constexpr uint32_t kProfessionDescriptions = 5199;

}  // namespace

ShownSkills ShownSkillIds(const IMolin& hero) {
    // The order must follow kShownSkillTypes: KO, active, passive.
    return {hero.GetKOSkillId(), hero.GetActiveSkillId(0, 1), hero.GetPassiveSkillId(0)};
}

void DrawSkills(uiGameWnd& window, uiGameWnd::Buttons slots, const IMolin& hero) {
    const ShownSkills ids = ShownSkillIds(hero);
    for (size_t i = 0; i < ids.size(); ++i) {
        // An id without a table row gives null, which hides the slot. `slots` needs an entry for
        // each shown skill.
        const SkillData* skill = Tables()->GetSkillConfig()->GetSkillData(ids[i]);
        SetShown(slots[i], skill != nullptr);
        if (skill) window.UpdateSkillSlot(slots[i], skill, false, skill->GetSkillLevel());
    }
}

void DrawKind(const Node* heading, const MolinData& kind) {
    SetText(heading, "Name", kind.getName());
    SetSprite(heading, "Button (race)", guiManager::GetRaceImg(kind.uRace));
    SetText(heading, "Button (race)/Name", RaceName(kind.uRace));
    SetSprite(heading, "Button (profession)", guiManager::GetProfessionImg(kind.ucEquipmentProfessionType));
    // Texts are found by offset: profession 2 reads text 5023 + 2 = 5025.
    SetText(heading, "Button (profession)/Name", GameTxt(kProfessionNames + kind.ucEquipmentProfessionType));
    for (size_t i = 0; i < kind.arrTypes.size(); ++i) {
        const Node* tag = heading->Find(Format("Tags/Tag ({0})", i));
        // The layout decides how many tags fit; types beyond its last tag are left out.
        if (tag) SetText(tag, kLabel, kind.arrTypes[i].GetText());
    }
}

void DrawQuality(const Node* heading, uint32_t step) {
    SetSprite(heading, "Image (quality)", guiManager::GetHeroSlotQualityBG(step, 1));
    SetText(heading, "Quality", Tables()->GetMolinConfig()->GetQualityName(step));
    // Also colours the name that DrawKind writes, so both labels carry the colour of the quality.
    for (const char* label : {"Name", "Quality"}) heading->Require<Text>(label)->SetColor(GetHeroQualityColor(step));
}

void SetDisabled(Button* button, bool disabled) {
    uiButtonDisable::Of(button)->SetDisable(disabled);
}

void BindPopUpClose(uiGameWnd& window) {
    for (const char* path : {"Background", "Image(Context)/Image(BG)/Button"}) {
        // The handler keeps a reference to the window, so the window must live as long as these
        // buttons can be clicked.
        window.GetNode()->Require<Button>(path)->onClick.Add([&window] { window.OnClickClose(); });
    }
}

std::string RaceName(uint32_t race) {
    // The check comes before the array access, so a number out of range never indexes it.
    return race < eRaceMax ? Tables()->GetMolinConfig()->_arrMolinRaceName[race].GetText() : std::string();
}

uint32_t RaceDescriptionId(const MolinData& kind) {
    return uint32_t{eGTDRace0} + kind.uRace;
}

uint32_t ProfessionDescriptionId(const MolinData& kind) {
    return kProfessionDescriptions + kind.ucEquipmentProfessionType;
}

void ShowSkillDescription(IMolin& hero, size_t slot) {
    // at() throws for a slot beyond the shown skills, while a skill without a table row just opens
    // nothing.
    const SkillData* skill = Tables()->GetSkillConfig()->GetSkillData(ShownSkillIds(hero).at(slot));
    if (!skill) return;
    Gui()->ShowWnd(eUIItemDescType);
    Gui()->GetItemDescWnd()->ShowSkillInfo(&hero, hero.GetData(), skill, 0, false, true, false);
}

}  // namespace tarnvale
