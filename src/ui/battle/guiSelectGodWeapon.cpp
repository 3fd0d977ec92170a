/*
 * Lets the player choose a weapon and install it for the defending team or for the one used in
 * other activities. Show takes the activity and selects the weapon already installed; a click on a
 * cell only moves that selection. IsDefenceMode decides which of two fields in the player's record
 * is read and written. Install changes the record first and then updates the team's window and
 * this one, so that the redraw here finds the new weapon.
 */
#include "ui/battle/guiSelectGodWeapon.h"

#include "data/tables/GodEquipmentConfig.h"
#include "data/tables/SkillDataConfig.h"
#include "ui/battle/guiSelectTeam.h"
#include "ui/framework/Ui.h"

namespace tarnvale {
namespace {

const WindowClass<guiSelectGodWeapon> kWindow("layouts/battle/SelectGodWeapon");

constexpr uint32_t kStars = 10;
constexpr uint32_t kLevelsPerStar = 5;

std::string CellPath(uint32_t type) {
    return Format("Image(Context)/Image (Info)/Image (List)/Context/Cell ({0})", type);
}

/// A line for each stage of the weapon's skill, from `fromLevel` up; those not reached are grey.
std::string DescribeStages(uint32_t type, uint32_t fromLevel, uint32_t ownedLevel) {
    const GodEquipmentConfig& weapons = *Tables()->GetGodEquipmentConfig();
    std::string text;
    uint32_t idSkill = 0;
    for (uint32_t level = fromLevel; level <= weapons._uMaxLevel; ++level) {
        const GodEquipmentData* row = weapons.GetData(type, level);
        // The exchange stores this level's skill and compares the one before it, so levels that
        // share a skill give one line, at the first of them. Skills 7, 7, 7 and 8 on levels 1 to 4
        // give lines for levels 1 and 4.
        if (!row || std::exchange(idSkill, row->idSkill) == row->idSkill) continue;
        // This text remains when the skill has no data, so the stage still gets a line, with its
        // id.
        std::string line = Format("LOST SKILL{0}", idSkill);
        if (const SkillData* skill = Tables()->GetSkillConfig()->GetSkillData(idSkill)) {
            line =
                guiManager::GetOverlayColorString(Format("{0}: {1}", GameTxt(eGTDLevel, row->uLevel), skill->getDesc()),
                                                  ownedLevel >= level, "4A3524", "727272");
        }
        // The line break goes before each line, so the text begins with an empty one.
        text = Format("{0}\n{1}", text, line);
    }
    return text;
}

}  // namespace

void guiSelectGodWeapon::OnCreate() {
    CloseOnClick("Image(Context)/Image(BG)/Button");
    OnClick("Image(Context)/Image (Info)/Button(Install)", [this] { OnClickInstall(); });
    OnClick("Image(Context)/Image (Info)/Button(UnInstall)", [this] { OnClickUnInstall(); });
    for (uint32_t type = eGodEquipmentSlot0; type < eGodEquipmentSlotMax; ++type)
        OnClick(CellPath(type), [this, type] { OnClickGodWeapon(type); });
}

void guiSelectGodWeapon::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    _currentActivity = static_cast<_eActivityType>(nData1);
    _nExtData2 = nData2;
    const _eGodEquipmentType installed = GetCurrentEquipGodWeaponType();
    // With nothing valid installed the first slot is selected, even if it is not owned. The
    // selection thus stays a valid index into the weapon levels.
    _currentSelect = installed > eGodEquipmentNone && installed < eGodEquipmentSlotMax ? installed : eGodEquipmentSlot0;
    UpdateUIInfo();
}

_eGodEquipmentType guiSelectGodWeapon::GetCurrentEquipGodWeaponType() const {
    if (!LocalPlayer()) return eGodEquipmentNone;
    const _stPlayerData& record = *LocalPlayer()->_playerdata;
    return static_cast<_eGodEquipmentType>(IsDefenceMode() ? record.ucGodEquqiupmentPvpInstall
                                                           : record.ucGodEquipmentInstall);
}

void guiSelectGodWeapon::UpdateUIInfo() {
    const Player* player = LocalPlayer();
    if (!IsShowing() || !player) return;
    for (int32_t type = eGodEquipmentSlot0; type < eGodEquipmentSlotMax; ++type) {
        Node* cell = Require(CellPath(type));
        // Level 0 means the weapon is not owned, and its cell is hidden.
        SetShown(cell, player->_playerdata->arrGodEquipmentLevel[type] != 0);
        SetShown(cell, "Select", type == _currentSelect);
        SetSprite(cell, "Image", guiManager::GetGodWeaponIcon(type, true));
    }
    // Exactly one of the two buttons is shown, depending on whether the selected weapon is the
    // installed one.
    const bool installed = GetCurrentEquipGodWeaponType() == _currentSelect;
    SetShown(GetNode(), "Image(Context)/Image (Info)/Button(Install)", !installed);
    SetShown(GetNode(), "Image(Context)/Image (Info)/Button(UnInstall)", installed);
    UpdateDetails(*player);
}

void guiSelectGodWeapon::UpdateDetails(const Player& player) {
    const GodEquipmentConfig& weapons = *Tables()->GetGodEquipmentConfig();
    const uint32_t owned = player._playerdata->arrGodEquipmentLevel[_currentSelect];
    // A weapon not owned is previewed at the highest level. Its owned level of 0 is still passed
    // to DescribeStages, which turns the text grey.
    const uint32_t level = owned != 0 ? owned : weapons._uMaxLevel;
    const GodEquipmentData* row = weapons.GetData(_currentSelect, level);

    const Node* details = Require("Image(Context)/Image (Info)/Image (Skill)");
    FormatFill(details->Require("Image (Level)"), kLabel, level);
    FormatFill(details->Require("Image (score)"), kLabel,
               level != 0 && row && row->pAttr ? IRole::CalaculateFightValue(row->pAttr) : 0);
    // Only full groups of levels light a star: level 23 lights four, and level 50 all ten.
    for (uint32_t i = 0; i < kStars; ++i)
        SetShown(details, Format("Image (stars)/Star ({0})/Image", i), i < level / kLevelsPerStar);
    SetText(details, "Text(Desc)", DescribeStages(_currentSelect, level, owned));
}

void guiSelectGodWeapon::OnClickGodWeapon(uint32_t idx) {
    const Player* player = LocalPlayer();
    // The range is tested before the index is used. A weapon that is not owned cannot be selected
    // by a click.
    if (!player || idx >= eGodEquipmentSlotMax || player->_playerdata->arrGodEquipmentLevel[idx] == 0) return;
    _currentSelect = static_cast<_eGodEquipmentType>(idx);
    UpdateUIInfo();
}

// The two modes keep separate weapons, so a change for the defence leaves the other team's weapon
// as it is, and only the window of the team concerned is updated.
void guiSelectGodWeapon::Install(_eGodEquipmentType type) {
    if (!LocalPlayer()) return;
    _stPlayerData& record = *LocalPlayer()->_playerdata;
    if (IsDefenceMode()) {
        record.ucGodEquqiupmentPvpInstall = static_cast<uint8_t>(type);
        Gui()->UpdateWnd(eUIProtectedTeamType);
    } else {
        // The weapon travels with the team, which would not be sent while its heroes stay the same.
        record.ucGodEquipmentInstall = static_cast<uint8_t>(type);
        Gui()->GetSelectTeam()->CheckTeamChange(true);
        Gui()->UpdateWnd(eUISelectTeamType);
    }
    UpdateUIInfo();
}

}  // namespace tarnvale
