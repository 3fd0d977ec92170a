/*
 * Draws a page of talents on two tabs of eight slots and sends the requests to upgrade them.
 * Talents are numbered across both tabs, and their levels are read from the player data, not
 * stored here. A click on a tab or slot only stores an index and calls UpdateUIInfo, which redraws
 * the page from the tables and the current levels. The row of the present level supplies the
 * description, while the row one level higher supplies the price and the conditions. Badges are
 * worked out from that higher row too.
 */
#include "ui/heroes/guiInborn.h"

#include <cmath>

#include "data/GameTextIds.h"
#include "data/tables/InbornConfig.h"
#include "data/tables/ItemDataConfig.h"
#include "engine/animation/Tween.h"
#include "ui/framework/Ui.h"
#include "ui/framework/widgets/ValueWidgets.h"
#include "ui/heroes/HeroDisplay.h"
#include "ui/items/ItemRules.h"

namespace tarnvale {

namespace {

const WindowClass<guiInborn> kWindow("layouts/heroes/Inborn");

constexpr uint32_t kTalents = guiInborn::_UI_TAB_MAX_ * guiInborn::_UI_INBORN_SLOTS_MAX_;
/// The two slots that each line joins.
constexpr std::array<uint32_t, guiInborn::_UI_LINE_MAX_> arrF{0, 0, 0, 1, 2, 3, 4, 4, 4, 1, 2, 5, 6};
constexpr std::array<uint32_t, guiInborn::_UI_LINE_MAX_> arrT{1, 2, 3, 3, 3, 4, 5, 6, 7, 4, 4, 7, 7};
// One colour per tab, indexed by _idxMenuTab.
constexpr std::array kLineColors{Color::FromBytes(253, 37, 0), Color::FromBytes(24, 251, 0)};
constexpr float kFlashSeconds = 0.5f;

uint32_t LevelOf(uint32_t talent) {
    // Needs a local player. at() throws for a talent outside the array, so numbers that come from
    // table data are checked against kTalents first.
    return LocalPlayer()->GetPlayerData()->arrInbornLevel.at(talent);
}

const InbornData* Row(uint32_t talent, uint32_t level) {
    return Tables()->GetInbornConfig()->GetData(talent, level);
}

const InbornData* NextRow(uint32_t talent) {
    // Null when the table has no row above the current level, which the page treats as fully
    // upgraded.
    return Row(talent, LevelOf(talent) + 1);
}

uint32_t MissingMoney(const InbornData& row) {
    const uint32_t price = row.stUpgradeCost.uKey2;
    // Taking the smaller of price and purse keeps the unsigned subtraction from wrapping: a price
    // of 100 with 30 in hand gives 70, and with 250 in hand gives 0.
    return price == 0 ? 0 : price - std::min(price, LocalPlayer()->GetMoney(row.stUpgradeCost.uKey1));
}

bool IsCondition(const DataPairUint& condition) {
    // A pair of zeros is an empty entry. Talent 0 with a required level above 0 is still a real
    // condition, and a talent number of 16 or more is ignored.
    return condition.uKey1 < kTalents && (condition.uKey1 != 0 || condition.uKey2 != 0);
}

bool IsUnmet(const DataPairUint& condition) {
    // IsCondition has to be tested first, because it keeps the talent number within the range
    // LevelOf accepts.
    return IsCondition(condition) && LevelOf(condition.uKey1) < condition.uKey2;
}

void DrawAttributes(const Node* block, const RoleAttr& attr) {
    const std::vector<Node*> lines = RequireAll(block, "Image ({0})", guiInborn::_UI_SELECT_ATTR_MAX_);
    const std::vector<int32_t> kinds = KindsOf(&attr);
    // Lines without an attribute are hidden, and attributes beyond the fourth are not drawn.
    for (size_t i = 0; i < lines.size(); ++i) {
        SetShown(lines[i], i < kinds.size());
        if (i >= kinds.size()) continue;
        SetSprite(lines[i], "icon", guiManager::GetRoleAttrIcon(kinds[i]));
        SetText(lines[i], "TextMeshPro Text (desc)", AttrGain(attr, kinds[i]));
    }
}

// Chooses among four cases. Without an attribute id the row's own text is used; an id that finds
// no attributes puts a marker before that text; attributes without a rune need no text, because
// DrawAttributes already lists them; and a rune shows its item's description, or for an unknown id
// of 42 the text ARD42.
std::optional<std::string> Description(const InbornData& row) {
    if (row.idAttr == 0) return row.gtDesc.GetText();
    if (!row.GetAttr()) return "STATUS->ATTR" + row.gtDesc.GetText();
    if (row.idRune == 0) return std::nullopt;
    const ItemData* rune = Tables()->GetItemConfig()->GetItemData(row.idRune);
    return rune ? rune->getDesc() : Format("ARD{0}", row.idRune);
}

}  // namespace

void guiInborn::OnCreate() {
    InitRichInfo();
    _info = Require("Image(Context)/Image (info)");
    _slots = RequireAll(GetNode(), "Image(Context)/Image (tree)/Image (slots)/Cell ({0})", _UI_INBORN_SLOTS_MAX_);
    _lines = RequireAll(GetNode(), "Image(Context)/Image (tree)/Image (lines)/Image ({0})", _UI_LINE_MAX_);
    LayLines();
    for (uint32_t tab = 0; tab < _UI_TAB_MAX_; ++tab) {
        _tabs.push_back(
            OnClick(Format("Image(Context)/Image (Menu)/Button ({0})", tab), [this, tab] { OnClickTab(tab); }));
    }
    for (uint32_t slot = 0; slot < _slots.size(); ++slot) {
        _slots[slot]->Require<Button>()->onClick.Add([this, slot] { OnClickInbornSlot(slot); });
    }
    OnClick("Image(Context)/Image (info)/Button (upgrade)", [this] { OnClickUpgrade(); });
    OnClick("Image(Context)/Image (info)/Button(Reset)", [this] { OnClickReset(); });
    OnClick("Image(Context)/Button (Tip)", [this] { OnClickTip(); });
}

/// Stretches each line between its slots, wherever the layout has put them.
void guiInborn::LayLines() {
    for (size_t i = 0; i < _lines.size(); ++i) {
        const Vec2 from = _slots[arrF[i]]->AnchoredPosition();
        const Vec2 span = _slots[arrT[i]]->AnchoredPosition() - from;
        Node* line = _lines[i];
        // The line is centred on the midpoint, made as long as the distance and turned to its
        // angle; its thickness is kept. Slots at (0,0) and (30,40) give a centre of (15,20), a
        // length of 50 and a turn of about 53 degrees.
        line->SetAnchoredPosition(from + span / 2.0f);
        line->SetSize({glm::length(span), line->Size().y});
        line->SetLocalEuler({0, 0, glm::degrees(std::atan2(span.y, span.x))});
        // This fade runs endlessly from creation on. UpdateLines starts and stops nothing; it only
        // shows or hides the pulsing image.
        Tween::Fade(line->Require("Image (1)"), 0, kFlashSeconds).SetLoops(Tween::kForever, LoopType::PingPong);
    }
}

void guiInborn::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    Audio()->Play(AudioBackground, "bg_008");
    UpdateUIInfo();
}

void guiInborn::UpdateUIInfo() {
    if (!IsShowing() || !LocalPlayer()) return;
    UpdateRichInfo();
    SelectTab(_tabs, _idxMenuTab);
    UpdateSlots();

    const uint32_t talent = TalentAt(_idxSelectSlot);
    // A talent at level 0 is previewed with its level 1 row, while the name below is still filled
    // with the real level, 0.
    const InbornData* row = Row(talent, std::max(LevelOf(talent), 1u));
    if (!row) return;
    SetSprite(_info, "Slot/Image (color)", GetSlotColor(_idxMenuTab));
    SetSprite(_info, "Slot/Image (icon)", row->GetIcon());
    FormatFill(_info, "TextMeshPro Text (name)", row->gtName.GetText(), LevelOf(talent));
    UpdateDescription(*row);
    UpdateNextLevel(NextRow(talent));
    UpdateLines(UpdateConditions(NextRow(talent)));
    UpdateHelpRedPoint();
}

void guiInborn::UpdateSlots() {
    for (uint32_t slot = 0; slot < _slots.size(); ++slot) {
        const Node* cell = _slots[slot];
        // A slot whose current level has no table row is drawn as locked, with its icon, name and
        // level hidden.
        const InbornData* row = Row(TalentAt(slot), LevelOf(TalentAt(slot)));
        SetSprite(cell, "Image (color)", GetSlotColor(_idxMenuTab));
        for (const char* name : {"Image (icon)", "TextMeshPro Text", "Image (lev)"})
            SetShown(cell, name, row != nullptr);
        SetShown(cell, "Image (lock)", !row);
        SetShown(cell, "Image (select)", slot == _idxSelectSlot);
        if (!row) continue;
        SetSprite(cell, "Image (icon)", row->GetIcon());
        SetText(cell, "TextMeshPro Text", row->gtName.GetText());
        SetText(cell, "Image (lev)/TextMeshPro Text", ToText(row->uLevel));
    }
}

void guiInborn::UpdateDescription(const InbornData& row) {
    SetShown(_info, "Image (Attr)", row.idAttr != 0);
    if (row.idAttr != 0 && row.GetAttr()) DrawAttributes(_info->Require("Image (Attr)"), *row.GetAttr());
    const std::optional<std::string> description = Description(row);
    SetShown(_info, "TextMeshPro Text (desc)", description.has_value());
    if (description) SetText(_info, "TextMeshPro Text (desc)", *description);
}

// A null row means the highest level: the max text appears and the button is disabled. A next
// level of 1 swaps the usual label for the activation text. Lack of money only changes the price's
// colour and leaves the button enabled, because OnClickUpgrade then leads the player to the goto
// window.
void guiInborn::UpdateNextLevel(const InbornData* next) {
    const Node* button = _info->Require("Button (upgrade)");
    const bool activates = next && next->uLevel == 1;
    const bool priced = next && next->stUpgradeCost.uKey2 != 0;
    SetShown(_info, "TextMeshPro Text (max)", !next);
    SetShown(button, "TextMeshPro Text (active)", activates);
    SetShown(button, kLabel, !activates);
    SetShown(button, "TextMeshPro Text (material)", priced);
    SetDisabled(button->Require<Button>(), !next || std::ranges::any_of(next->arrUpgradeCondition, IsUnmet));
    if (!priced) return;
    const std::string price = MoneyLabel(next->stUpgradeCost.uKey1, ToText(next->stUpgradeCost.uKey2.GetVal()));
    SetText(button, "TextMeshPro Text (material)", guiManager::GetOverlayColorString(price, MissingMoney(*next) == 0));
}

std::vector<uint32_t> guiInborn::UpdateConditions(const InbornData* next) {
    const std::vector<Node*> labels = RequireAll(_info, "Image (condition)/TextMeshPro Text ({0})", _UI_CONDITION_MAX_);
    // Cleared first, since the talent shown before may have filled more labels than this one will.
    for (const Node* label : labels) SetText(label, "", "");
    std::vector<DataPairUint> conditions;
    // Empty entries are dropped before numbering, so the remaining conditions fill the labels from
    // the top without gaps.
    if (next) std::ranges::copy_if(next->arrUpgradeCondition, std::back_inserter(conditions), IsCondition);

    std::vector<uint32_t> flashing;
    bool anyListed = false;
    for (size_t i = 0; i < conditions.size(); ++i) {
        const DataPairUint& condition = conditions[i];
        const InbornData* prerequisite = Row(condition.uKey1, 1);
        if (!prerequisite) continue;
        anyListed = true;
        SetText(labels[i], "", GameTxt(eGTDInbornCondition, prerequisite->gtName.GetText(), condition.uKey2.GetVal()));
        labels[i]->Require<uiColorSelecter>()->ChangeColor(IsUnmet(condition));
        // Turns a talent number into a slot of the current tab: on the second tab, talent 11
        // becomes slot 3. A prerequisite on the other tab yields a number outside 0 to 7, by
        // unsigned wrap if it is lower, so no line matches it.
        const auto line = getLineShow(_idxSelectSlot, condition.uKey1 - TalentAt(0));
        if (line && IsUnmet(condition)) flashing.push_back(*line);
    }
    // Shown only when a further level exists and asks for nothing; at the highest level it stays
    // hidden.
    SetShown(_info, "TextMeshPro Text (noconditon)", next && !anyListed);
    return flashing;
}

void guiInborn::UpdateLines(const std::vector<uint32_t>& flashing) {
    for (uint32_t line = 0; line < _lines.size(); ++line) {
        for (const char* name : {"Image", "Image (1)"})
            _lines[line]->Require<Image>(name)->SetColor(kLineColors[_idxMenuTab]);
        SetShown(_lines[line], "Image", isLineShow(line));
        // The pulsing image is independent of the steady one, so a line can pulse towards an unmet
        // prerequisite even when neither of its ends has been learned.
        SetShown(_lines[line], "Image (1)", std::ranges::count(flashing, line) != 0);
    }
}

bool guiInborn::isLineShow(uint32_t line) const {
    return LocalPlayer() && (LevelOf(TalentAt(arrF.at(line))) > 0 || LevelOf(TalentAt(arrT.at(line))) > 0);
}

std::optional<uint32_t> guiInborn::getLineShow(uint32_t a, uint32_t b) {
    for (uint32_t line = 0; line < _UI_LINE_MAX_; ++line) {
        if ((arrF[line] == a && arrT[line] == b) || (arrF[line] == b && arrT[line] == a)) return line;
    }
    return std::nullopt;
}

const Sprite* guiInborn::GetSlotColor(uint32_t tab) {
    return guiManager::LoadIcon(Format("icon/Img_1_282_0{0}", tab + 1));
}

bool guiInborn::isSlotCanUpgradeOrActive(uint32_t talent) {
    // The range test comes before NextRow, whose level lookup would throw for a talent of 16 or
    // more.
    const InbornData* next = LocalPlayer() && talent < kTalents ? NextRow(talent) : nullptr;
    return next && MissingMoney(*next) == 0 && std::ranges::none_of(next->arrUpgradeCondition, IsUnmet);
}

bool guiInborn::IsGreenPointLogic(uint32_t index) {
    return index == kAnyBadge && LocalPlayer() && LocalPlayer()->IsNewFunction(eSLockInborn);
}

bool guiInborn::IsRedPointLogic(uint32_t index) {
    if (!CheckSystemOpen(eSLockInborn)) return false;
    for (uint32_t talent = 0; talent < kTalents; ++talent) {
        // The index is either a tab or kAnyBadge for both. Integer division gives a talent's tab,
        // so talent 11 counts for tab 1.
        const bool asked = index == kAnyBadge || index == talent / _UI_INBORN_SLOTS_MAX_;
        if (asked && isSlotCanUpgradeOrActive(talent)) return true;
    }
    return false;
}

void guiInborn::UpdateHelpRedPoint() {
    for (uint32_t tab = 0; tab < _tabs.size(); ++tab) SetShown(_tabs[tab]->GetNode(), "new", IsRedPointLogic(tab));
    for (uint32_t slot = 0; slot < _slots.size(); ++slot) {
        SetShown(_slots[slot], "new", isSlotCanUpgradeOrActive(TalentAt(slot)));
    }
}

void guiInborn::OnClickTab(uint32_t tab) {
    _idxMenuTab = tab;
    UpdateUIInfo();
}

void guiInborn::OnClickInbornSlot(uint32_t slot) {
    _idxSelectSlot = slot;
    UpdateUIInfo();
}

void guiInborn::OnClickUpgrade() {
    const uint32_t talent = TalentAt(_idxSelectSlot);
    const InbornData* next = LocalPlayer() ? NextRow(talent) : nullptr;
    if (!next) return;
    // A shortage sends no request; it opens the goto window with the missing amount.
    if (const uint32_t missing = MissingMoney(*next)) {
        return Gui()->ShowWnd(eUIHelpGotoType, eUIInbornType, eMoneyTalentStone, static_cast<int32_t>(missing));
    }
    // The request carries the level held now, not the one wanted, and the local level is left
    // unchanged here.
    Net()->Request_Action(actionUpgradeInborn, talent, LevelOf(talent));
    Audio()->Play(AudioUI, "levelupgrade");
}

void guiInborn::OnClickReset() {
    Gui()->ShowWnd(eUICommonType, eCDTInbornReset, static_cast<int32_t>(_idxMenuTab));
}

void guiInborn::OnClickTip() {
    Gui()->ShowWnd(eUICommonType, eCDTTextDesc, eInbornTip);
}

}  // namespace tarnvale
