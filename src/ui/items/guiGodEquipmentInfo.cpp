/*
 * Shows one god weapon and sends the player's requests to activate, upgrade or awaken it. Clicks
 * on the arrows and tabs only change an index and then call UpdateUIInfo, which looks the weapon
 * up afresh and redraws the visible parts from it. Requests change nothing here by themselves: new
 * levels appear when the window is next refreshed. The blessing and gem panels belong to the same
 * class and share the weapon index, so Show closes both before drawing another weapon. Badges are
 * not worked out here but asked of the god weapon page.
 */
#include "ui/items/guiGodEquipmentInfo.h"

#include "core/screens/Screens.h"
#include "data/tables/GodEquipmentConfig.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/SkillDataConfig.h"
#include "engine/animation/Tween.h"
#include "ui/framework/Tabs.h"
#include "ui/framework/Ui.h"
#include "ui/framework/widgets/ButtonWidgets.h"
#include "ui/items/GodWeapon.h"
#include "ui/items/ItemRules.h"
#include "ui/items/guiGodEquipment.h"

namespace tarnvale {
namespace {

const WindowClass<guiGodEquipmentInfo> kWindow("layouts/items/GodEquipmentInfo");

constexpr int32_t kNavPageGodWeapons = 5;
constexpr int32_t kWorldFunctionCampaign = 9;
constexpr uint32_t kAwakenMoney = 22;
constexpr uint32_t kBackdrop = 7;
constexpr Vec3 kModelPlace{-0.8f, 0, 4};
constexpr float kBobHeight = 0.35f;
constexpr std::string_view kName = "TextMeshPro Text (name)";
constexpr std::string_view kValue = "TextMeshPro Text (val)";

/// One line for each skill from the weapon's level upward.
std::string SkillLines(const GodWeapon& weapon) {
    const GodEquipmentConfig& table = *Tables()->GetGodEquipmentConfig();
    std::string text;
    uint32_t idListed = 0;
    for (uint32_t level = weapon.level; level <= table._uMaxLevel; ++level) {
        const GodEquipmentData* row = table.GetData(weapon.number, level);
        if (!row || row->idSkill == idListed) continue;
        idListed = row->idSkill;
        text += "\n";
        if (const SkillData* skill = Tables()->GetSkillConfig()->GetSkillData(row->idSkill)) {
            const std::string line = Format("{0}: {1}", GameTxt(eGTDLevel, row->uLevel), skill->getDesc());
            // As the loop starts at the weapon's own level, later rows lie above it and take the
            // second colour.
            text += guiManager::GetOverlayColorString(line, weapon.level >= row->uLevel, "4A3524", "727272");
        } else {
            text += Format("LOST SKILL{0}", row->idSkill);
        }
    }
    return text;
}

// A cell holds both pictures, and exactly one is shown, so a cell can change its role from one
// weapon to the next.
void ShowCell(Node* cell, bool asAttribute, const std::string& name, const std::string& value) {
    cell->SetActive(true);
    SetShown(cell, "Image (attr)", asAttribute);
    SetShown(cell, "Image (slot)", !asAttribute);
    SetText(cell, kName, name);
    SetText(cell, kValue, value);
}

}  // namespace

void guiGodEquipmentInfo::Bind(const Node* parent, std::string_view path, void (guiGodEquipmentInfo::*operation)()) {
    parent->Require<Button>(path)->onClick.Add([this, operation] { (this->*operation)(); });
}

// The order matters: BindGems looks for its buttons below _tfEmbed, which must be found first. The
// two binding calls also set the panel nodes that Show closes, so they must have run before the
// window is shown.
void guiGodEquipmentInfo::OnCreate() {
    InitRichInfo();
    _tfInfo = Require("Image(Context)/Image (info)");
    _tfActive = _tfInfo->Require("Image (Active)");
    _tfCommon = _tfInfo->Require("Image (Common)");
    _tfDetail = _tfInfo->Require("Image (Detail)");
    _tfSkill = _tfInfo->Require("Image (Skill)");
    _tfEmbed = _tfInfo->Require("Image (Embed)");
    _arrMenuTab = RequireAll<Button>(_tfInfo, "Image (Menu)/Button ({0})", _UI_TAB_MAX_);
    for (uint32_t tab = 0; tab < _arrMenuTab.size(); ++tab)
        _arrMenuTab[tab]->onClick.Add([this, tab] { OnClickTab(tab); });

    Bind(_tfInfo, "Button(Back)", &guiGodEquipmentInfo::OnClickBack);
    Bind(_tfInfo, "Button(Back)/Button (Tip)", &guiGodEquipmentInfo::OnClickTips);
    Bind(_tfInfo, "Button (Next)", &guiGodEquipmentInfo::OnClickNext);
    Bind(_tfInfo, "Button (Pre)", &guiGodEquipmentInfo::OnClickPre);
    Bind(_tfActive, "Button(Active)", &guiGodEquipmentInfo::OnClickActive);
    Bind(_tfActive, "Button (Go)", &guiGodEquipmentInfo::OnClickActiveGo);
    Bind(_tfDetail, "Button(Upgrade)", &guiGodEquipmentInfo::OnClickUpgrade);
    Bind(_tfDetail, "Button(Awaken)", &guiGodEquipmentInfo::OnClickAwaken);
    BindBlessing();
    BindGems();
}

// The number is clamped before use: 0 becomes the first weapon and a number that is too high the
// last. The tab is not reset, so the window reopens on the one used before.
void guiGodEquipmentInfo::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    Audio()->Play(AudioBackground, "bg_008");
    Gui()->Set3DUIParams(true, kBackdrop, true);
    _idxGodWeapon = std::clamp<int32_t>(nData1, GodWeapon::kFirst, GodWeapon::kLast);
    // A panel that was open when the window was taken away would act on the wrong weapon.
    OnClickCloseSelectHero();
    OnClickCloseGemCompose();
    UpdateUIInfo();
}

// Undoes what Show and ShowModel set up: the model goes and the 3D backdrop is switched off.
void guiGodEquipmentInfo::Hide(int32_t nData1) {
    uiGameWnd::Hide(nData1);
    DestoryModelView();
    Gui()->Set3DUIParams(false, 0, true);
}

// An inactive weapon shows only the activation part, whatever tab is selected. The tab parts are
// switched first and then drawn only if active, so hidden ones cost nothing. An open gem panel is
// refilled too, while the hero panel keeps the list it was opened with.
void guiGodEquipmentInfo::UpdateUIInfo() {
    const auto weapon = GodWeapon::Of(_idxGodWeapon);
    if (!IsShowing() || !weapon) return;
    UpdateRichInfo();
    ShowSelectedTab(_arrMenuTab, _idxMenuTab);
    SetText(_tfInfo, kName, weapon->Name());
    SetShown(_tfInfo, "Button (Next)/new", IsRedPointLogic(GetNextGodIndex()));
    SetShown(_tfInfo, "Button (Pre)/new", IsRedPointLogic(GetPreGodIndex()));
    weapon->DrawStars(_tfInfo->Require("Image (stars)"));

    const bool active = weapon->IsActive();
    _tfActive->SetActive(!active);
    _tfCommon->SetActive(active);
    _tfDetail->SetActive(active && _idxMenuTab == kDetail);
    _tfSkill->SetActive(active && _idxMenuTab == kSkill);
    _tfEmbed->SetActive(active && _idxMenuTab == kGems);
    active ? DrawCommon(*weapon) : DrawActivation(*weapon);
    if (_tfDetail->IsActiveSelf()) {
        DrawNextStep(*weapon);
        DrawBlessing(*weapon);
    }
    if (_tfSkill->IsActiveSelf()) SetText(_tfSkill, "Content/TextMeshPro Text (desc)", SkillLines(*weapon));
    if (_tfEmbed->IsActiveSelf()) DrawGemSlots(*weapon);
    if (_tfGemCompose->IsActiveSelf()) UpdateGemComposeUIInfo();
    UpdateHelpRedPoint();
    ShowModel();
}

// The description list is indexed by the weapon's number itself, not by a number counted from 0.
void guiGodEquipmentInfo::DrawActivation(const GodWeapon& weapon) {
    SetText(_tfActive, "Story", Tables()->GetGodEquipmentConfig()->_listGodWeaponDesc[weapon.number].GetText());
    SetSprite(_tfActive, "Picture", guiManager::GetGodWeaponIcon(weapon.number, true));
    FormatFill(_tfActive, "Requirement", weapon.row.uUnlockAbyssLandLevel);
    SetShown(_tfActive, "Button(Active)/new", weapon.MayActivate());
    uiButtonDisable::Of(_tfActive->Require<Button>("Button(Active)"))->SetDisable(!weapon.MayActivate());
}

// The score adds the gems' attributes to those of the weapon. The cells are filled from one
// running position, weapon attributes first and gem slots after them, so the weapon's attributes
// have priority when space is short.
void guiGodEquipmentInfo::DrawCommon(const GodWeapon& weapon) {
    RoleAttr total;
    total.Equip(weapon.row.pAttr);
    for (uint32_t slot = 0; slot < GodWeapon::kGemSlots; ++slot) {
        if (const ItemData* gem = weapon.Gem(slot)) total.Equip(gem->GetBaseAttr());
    }
    FormatFill(_tfCommon, "Image (Level)/TextMeshPro Text", weapon.level);
    FormatFill(_tfCommon, "Image (score)/TextMeshPro Text", IRole::CalaculateFightValue(total));

    const std::vector<Node*> cells = RequireAll(_tfCommon, "Image(attr)/Cell ({0})", _UI_ATTR_MAX_);
    // All cells are hidden first because a weapon with fewer attributes would otherwise keep the
    // cells of the one before.
    for (Node* cell : cells) cell->SetActive(false);
    auto cell = cells.begin();
    for (const int32_t kind : KindsOf(weapon.row.pAttr)) {
        if (cell == cells.end()) break;
        ShowCell(*cell, true, AttrName(*weapon.row.pAttr, kind), "+" + weapon.row.pAttr->GetDesc(kind));
        SetSprite(*cell++, "Image (attr)/icon", guiManager::GetRoleAttrIcon(kind));
    }
    // Each gem slot takes a cell, even when locked or empty. Of the five cells, a weapon with two
    // attributes leaves three for slots; with three attributes only two remain, and a further slot
    // is logged and left out.
    for (uint32_t slot = 0; slot < GodWeapon::kGemSlots; ++slot) {
        if (cell == cells.end()) {
            Log::Error("idxAttrUI");
            continue;
        }
        const ItemData* gem = slot < weapon.row.uEmbedSlotMax ? weapon.Gem(slot) : nullptr;
        // A missing gem gives a null attribute, and the code relies on KindsOf returning an empty
        // list for it, since the other branch dereferences the pointer. Of a gem's attributes only
        // the first is shown.
        const RoleAttr* attr = gem ? gem->GetBaseAttr() : nullptr;
        if (const std::vector<int32_t> kinds = KindsOf(attr); kinds.empty()) {
            ShowCell(*cell, false, "", "");
        } else {
            ShowCell(*cell, false, AttrName(*attr, kinds[0]), AttrBonus(*attr, kinds[0]));
        }
        DrawGemSlot((*cell++)->Require("Image (slot)"), weapon, slot);
    }
}

// Awakening and upgrading exclude each other, and at the highest level both buttons give way to a
// text. The step that is due also decides which cost and which currency are written on the button.
void guiGodEquipmentInfo::DrawNextStep(const GodWeapon& weapon) {
    const bool awaken = weapon.IsAwakenDue();
    SetShown(_tfDetail, "Button(Awaken)", weapon.HasNextLevel() && awaken);
    SetShown(_tfDetail, "Button(Upgrade)", weapon.HasNextLevel() && !awaken);
    SetShown(_tfDetail, "TextMeshPro Text (maxlevel)", !weapon.HasNextLevel());

    // The same test as in OnClickUpgrade and OnClickAwaken, so a lit button is one whose click
    // sends the request.
    const bool covered = weapon.MissingForNextStep() == 0;
    const std::string cost = guiManager::GetOverlayColorString(
        ToText(awaken ? weapon.row.uBreakMaterial : weapon.row.uUpgradeCost), covered, "78563B", "D41D11");
    const Node* button = _tfDetail->Require(awaken ? "Button(Awaken)" : "Button(Upgrade)");
    SetText(button, "TextMeshPro Text (material)",
            MoneyLabel(awaken ? kAwakenMoney : uint32_t{eMoneyGodEquipmentStone}, cost));
    SetShown(button, "new", covered);
}

// UpdateUIInfo calls this on every refresh. When Show answers false nothing more is done, so no
// second endless animation is started.
void guiGodEquipmentInfo::ShowModel() {
    if (!_objModelView.Show(Format("prefabs/godweapon/weapon{0}", _idxGodWeapon), {.place = kModelPlace})) return;
    Node* model = _objModelView.Model();
    // One round turns by a full 360 degrees and moves down and up by the same 0.35, so it ends
    // where it began and the model does not drift however often it repeats.
    Tween::Sequence(model)
        .Append(Tween::RotateBy(model, kUp, 360, 1))
        .Append(Tween::LocalMoveBy(model, -kUp * kBobHeight, 1))
        .Append(Tween::LocalMoveBy(model, kUp * kBobHeight, 1))
        .SetLoops(Tween::kForever);
}

// Passes the question to the god weapon page, so both windows follow one set of rules and share
// its cache.
bool guiGodEquipmentInfo::IsRedPointLogic(uint32_t index) {
    return Gui()->HasRedPoint(eUIGodWeaponType, index);
}

// For weapon 3 the tabs ask with 30000, 31000 and 32000, the compose button with 32009 and the gem
// slots from 32001 on. The order of the Tab values must therefore match the tab numbers which the
// page's rules expect.
void guiGodEquipmentInfo::UpdateHelpRedPoint() {
    const auto lit = [this](uint32_t part) {
        return IsRedPointLogic(guiGodEquipment::WeaponBadge(_idxGodWeapon, part));
    };
    for (uint32_t tab = 0; tab < _arrMenuTab.size(); ++tab)
        SetShown(_arrMenuTab[tab]->GetNode(), "new", lit(tab * guiGodEquipment::kTabPart));
    SetShown(_tfEmbed, "Compose/new", lit(guiGodEquipment::kComposePart));
    bool betterGem = false;
    for (uint32_t slot = 0; slot < GodWeapon::kGemSlots; ++slot) betterGem |= lit(guiGodEquipment::kGemSlotPart + slot);
    SetShown(_tfEmbed, "Onekey/new", betterGem);
}

// The weapons form a ring: after the last comes the first. UpdateUIInfo uses the same step for the
// arrow's badge, which thus belongs to the weapon that a click leads to.
int32_t guiGodEquipmentInfo::GetNextGodIndex() const {
    return _idxGodWeapon == GodWeapon::kLast ? GodWeapon::kFirst : _idxGodWeapon + 1;
}

int32_t guiGodEquipmentInfo::GetPreGodIndex() const {
    return _idxGodWeapon == GodWeapon::kFirst ? GodWeapon::kLast : _idxGodWeapon - 1;
}

// The page hid the navigation frame when it opened this window, so it has to be shown again before
// its page can be chosen.
void guiGodEquipmentInfo::OnClickBack() {
    OnClickClose();
    Gui()->ShowWnd(eUINavFrame);
    Screens().NavFrame().ShowNavPage(kNavPageGodWeapons);
}

void guiGodEquipmentInfo::OnClickTips() {
    guiGodEquipment::OnClickTips();
}

void guiGodEquipmentInfo::OnClickNext() {
    _idxGodWeapon = GetNextGodIndex();
    UpdateUIInfo();
}

void guiGodEquipmentInfo::OnClickPre() {
    _idxGodWeapon = GetPreGodIndex();
    UpdateUIInfo();
}

void guiGodEquipmentInfo::OnClickTab(uint32_t tab) {
    _idxMenuTab = tab;
    UpdateUIInfo();
}

// The sound plays as soon as the request is sent, without waiting for a reply.
void guiGodEquipmentInfo::OnClickActive() {
    if (!LocalPlayer()) return;
    Net()->Request_Action(actionGodEquipmentActive, _idxGodWeapon);
    Audio()->Play(AudioUI, "ui_awaken");
}

void guiGodEquipmentInfo::OnClickActiveGo() {
    OnClickClose();
    Screens().World().OnClickWorldrFunc(kWorldFunctionCampaign);
    Gui()->ShowWnd(eUIAbyssLandType);
}

// The weapon is looked up at the click, not taken from the last drawing. If 40 stones are missing,
// the help window opens with that amount and no request is sent; only 0 lets the upgrade through.
void guiGodEquipmentInfo::OnClickUpgrade() {
    const auto weapon = GodWeapon::Of(_idxGodWeapon);
    if (!weapon) return;
    if (const uint32_t missing = weapon->MissingForNextStep())
        return Gui()->ShowWnd(eUIHelpGotoType, eUIGodWeaponType, eMoneyGodEquipmentStone, missing);
    Net()->Request_Action(actionGodEquipmentUpgrade, _idxGodWeapon);
}

// Works like OnClickUpgrade, but the shortage is reported in the awakening currency and a
// different action is sent.
void guiGodEquipmentInfo::OnClickAwaken() {
    const auto weapon = GodWeapon::Of(_idxGodWeapon);
    if (!weapon) return;
    if (const uint32_t missing = weapon->MissingForNextStep())
        return Gui()->ShowWnd(eUIHelpGotoType, eUIGodWeaponType, kAwakenMoney, missing);
    Net()->Request_Action(actionGodEquipmentBreak, _idxGodWeapon);
}

}  // namespace tarnvale
