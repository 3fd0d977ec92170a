/*
 * Lets the player feed coins and spare equipment to a piece and previews the result before asking
 * the server for it. NotCommonUpdateUIInfo rebuilds everything: ListMaterials fills
 * _listItemFilter with stacks and _listItemUseAmount with how many of each are chosen, paired by
 * index. Clicks and the one-key fill change only the amounts, then redraw through OnChoiceChanged
 * and UpdateUpgradeUIInfo. OnClickStrengthen turns the chosen amounts back into instance ids and a
 * coin count.
 */
#include "ui/items/guiEquipmentStrengthen.h"

#include "core/base/ExchangeSort.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/StrengthenConfig.h"
#include "ui/framework/Ui.h"
#include "ui/framework/widgets/ButtonWidgets.h"
#include "ui/framework/widgets/ValueWidgets.h"
#include "ui/items/ItemRules.h"

namespace tarnvale {
namespace {

const WindowClass<guiEquipmentStrengthen> kWindow("layouts/items/EquipmentStrengthen");

constexpr std::string_view kCurrentLevel = "TextMeshPro Text (CurrentLevel)";
constexpr std::string_view kNextLevel = "TextMeshPro Text (NextLevel)";
constexpr std::string_view kCurrentBar = "Image (Bar)/Bar";
constexpr std::string_view kPreviewBar = "Image (Bar)/Bar (upgrade)";
constexpr std::string_view kRandomAttrs = "Attributes/Image (RandomAttr)";

using Entry = std::shared_ptr<Item>;

const StrengthenData* StrengthenRow(const Item& item, uint32_t level) {
    return Tables()->GetStrengthenConfig()->GetStrengthenData(item.GetItemQualityLev(), level);
}

const StrengthenData* StrengthenRow(const Item& item) {
    return StrengthenRow(item, item.GetStrengthenLevel());
}

bool IsCoins(const Item& entry) {
    return entry.GetInfo()->idData == eMoneyBlackCoin;
}

// Data id and level together make up a material's kind. Stacking, lookup and the gathering of ids
// all rely on this same test, so they must change together.
bool IsKind(const Item& item, uint32_t idData, uint32_t level) {
    return item.GetInfo()->idData == idData && item.GetStrengthenLevel() == level;
}

// The worth of a single coin or piece. It stays a float because the coin rate is one, and rounding
// it here would multiply the error by the amount.
float UnitExp(const Item& entry) {
    const StrengthenConfig& table = *Tables()->GetStrengthenConfig();
    if (IsCoins(entry)) return table._fBlackCoinExp;
    return static_cast<float>(table.QueryMaterialExpValue(entry.GetItemQualityLev(), entry.GetStrengthenLevel()));
}

float ExpOf(const Item& entry, uint32_t amount) {
    return UnitExp(entry) * static_cast<float>(amount);
}

ItemList SparePieces(const Item& piece) {
    ItemList pieces = BackpackItems([](const ItemData& row) { return row.isEquipment(); });
    // The piece may lie in the backpack itself and must not be offered as its own material.
    std::erase_if(pieces, [&](const Entry& each) { return each->GetID() == piece.GetID(); });
    return pieces;
}

bool FeedsLater(const Entry& a, const Entry& b) {
    if (a->GetItemQualityLev() != b->GetItemQualityLev()) return a->GetItemQualityLev() > b->GetItemQualityLev();
    return a->GetStrengthenLevel() > b->GetStrengthenLevel() || a->GetInfo()->idData > b->GetInfo()->idData;
}

// Looks through the levels the preview would newly reach: from level 3 to 5 it checks rows 4 and
// 5. If the preview stays at 3, the loop does not run and the answer is false. If the preview has
// no row, only the next level is checked.
bool GainsAttribute(const Item& piece, const Item& preview) {
    const uint32_t next = piece.GetStrengthenLevel() + 1;
    const StrengthenData* reached = StrengthenRow(preview);
    for (uint32_t level = next; level <= (reached ? reached->uStrengthenLev : next); ++level) {
        if (const StrengthenData* row = StrengthenRow(piece, level); row && row->uNewAttrFlag != 0) return true;
    }
    return false;
}

std::string Gain(uint32_t amount) {
    return Format("<color=#0B9113>(+{0})</color>", amount);
}

}  // namespace

void guiEquipmentStrengthen::OnCreate() {
    PieceWindow::OnCreate();
    _tfContext = Require("Image(Context)");
    _list = _tfContext->Require<RecyclingList>("Image(List)/List");
    OnClick("Image(Context)/Button(onekeyfill)", [this] { OnClickOnekeyFill(); });
    _btnStrengthen = OnClick("Image(Context)/Button(strengthen)", [this] { OnClickStrengthen(); });
}

void guiEquipmentStrengthen::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    PieceWindow::Show(nData1, nData2, nData3);
    _nOnekeyFillLevel = 1;
    NotCommonUpdateUIInfo(false);
}

void guiEquipmentStrengthen::Hide(int32_t nData1) {
    uiGameWnd::Hide(nData1);
    RefreshItemOpener();
}

void guiEquipmentStrengthen::NotCommonUpdateUIInfo(bool bMsg) {
    if (!IsShowing()) return;
    // Both lists are emptied before the checks below, so a piece that is gone leaves no old choice
    // behind.
    _listItemFilter.clear();
    _listItemUseAmount.clear();
    Item* piece = GetCurrentEquipment();
    if (!piece || !StrengthenRow(*piece)) {
        RefreshList(_list, 0);
        return AllowStrengthen(false);
    }
    // The success message comes after the check above, so it is not shown when the piece is gone
    // or has no row.
    if (bMsg) {
        _tfContext->Require<uiPicAnim>("Effect")->PlaAnim(0);
        Audio()->Play(AudioUI, "ui_equipcompose");
        Gui()->ShowTips(GameTxt(eGTDStrengthenSuccess));
    }
    const ItemData& row = *piece->GetData();
    Text* name = _tfContext->Require<Text>("TextMeshPro Text (name)");
    FormatFill(name, row.getName(), GameTxt(eGTDProfessionType0 + row._uEquipmentProfessionType));
    if (!row.isEquipment()) name->SetText(row.getName());
    UpdateItemSlot(_tfContext->Require<Button>("Equipment (0)/uiSlot"), piece);

    ListMaterials(*piece);
    RefreshList(_list, _listItemFilter.size());
    UpdateUpgradeUIInfo();
}

void guiEquipmentStrengthen::ListMaterials(const Item& piece) {
    if (const uint32_t coins = OwnedAmount(eMoneyBlackCoin); coins != 0 && ItemRow(eMoneyBlackCoin))
        _listItemFilter.push_back(Item::ForDisplay(eMoneyBlackCoin, coins));
    for (const Entry& spare : SparePieces(piece)) {
        if (const auto alike = FindMaterial(spare->GetInfo()->idData, spare->GetStrengthenLevel())) {
            ++_listItemFilter[*alike]->GetInfo()->usOverlay;
        } else {
            // The first of a kind is cloned and its count set to 1, so that stacking is counted on
            // the clone and not on the backpack's entry.
            _listItemFilter.emplace_back(spare->Clone())->GetInfo()->usOverlay = 1;
        }
    }
    ExchangeSort(_listItemFilter, FeedsLater);
    // Amounts are matched to materials by index, so they are laid out only after the sort.
    // Reordering the list later would attach them to the wrong stacks.
    _listItemUseAmount.assign(_listItemFilter.size(), 0);
}

void guiEquipmentStrengthen::UpdateUpgradeUIInfo() {
    const Item* piece = GetCurrentEquipment();
    const StrengthenData* row = piece ? StrengthenRow(*piece) : nullptr;
    if (!row) return;
    // A row that needs no experience marks the last level; the selection then counts as 0, which
    // turns off both the preview and the button.
    const bool atTop = row->uStrengthenExpNeed == 0;
    const float selected = atTop ? 0 : SelectedExp();
    const bool previewing = selected != 0;
    const Entry preview = piece->Clone();
    // The clone gets the chosen experience and must recalculate before the level, bar and
    // attributes below are read from it.
    preview->GetInfo()->uUnionETimeOrSExpOrRAttrIdOrActiveTimes += FloatToUInt(selected);
    preview->ReCalaculateAttr();

    SetShown(_tfContext, kCurrentLevel, !atTop);
    FormatFill(_tfContext, kCurrentLevel, piece->GetStrengthenLevel());
    SetShown(_tfContext, kNextLevel, previewing);
    if (previewing) DrawPreviewLevel(*piece, *preview);
    SetShown(_tfContext, kCurrentBar, !previewing);
    SetShown(_tfContext, kPreviewBar, previewing);
    DrawProgress(*preview, previewing ? kPreviewBar : kCurrentBar, previewing ? GetCurrentSelectMaterialTotalExp() : 0);
    AllowStrengthen(previewing);

    DrawMainAttr(*piece, *preview);
    const Node* randomAttrs = _tfContext->Require(kRandomAttrs);
    DrawRandomAttrs(randomAttrs, *piece->GetInfo());
    SetShown(randomAttrs, "Image (4)", previewing && GainsAttribute(*piece, *preview));
}

void guiEquipmentStrengthen::DrawPreviewLevel(const Item& piece, const Item& preview) {
    const uint32_t from = piece.GetStrengthenLevel();
    const uint32_t to = preview.GetStrengthenLevel();
    // Going from level 3 to 5 fills in 5 and a green (+2); staying within the level leaves the
    // second part blank.
    FormatFill(_tfContext, kNextLevel, to, to > from ? Gain(to - from) : std::string());
}

void guiEquipmentStrengthen::DrawProgress(const Item& shown, std::string_view bar, uint32_t addedExp) {
    _tfContext->Require<Image>(bar)->SetFillAmount(shown.GetStrengthenExpPercent());
    Text* label = _tfContext->Require<Text>("TextMeshPro Text (Exp)");
    const StrengthenData* row = StrengthenRow(shown);
    // Without a need there is no fraction to show, so the label gets back the text that
    // languageSwitch keeps for it.
    if (!row || row->uStrengthenExpNeed == 0) return label->SetText(languageSwitch::Of(label)->GetORGTxt());
    const std::string progress = Format("{0}/{1}", shown.GetCurrentLevelStrengthenExp(), row->uStrengthenExpNeed);
    // With 30 of 100 in the level and 40 added, the label reads 30/100 followed by a green (+40).
    label->SetText(addedExp != 0 ? progress + " " + Gain(addedExp) : progress);
}

void guiEquipmentStrengthen::DrawMainAttr(const Item& piece, const Item& preview) {
    const RoleAttr& now = *piece.GetMainAttr();
    const RoleAttr& then = *preview.GetMainAttr();
    const std::vector<int32_t> kinds = KindsOf(&now);
    Node* line = _tfContext->Require("Attributes/Image (Attr)/Image (0)");
    line->SetActive(!kinds.empty());
    if (kinds.empty()) return;
    // The line has room for one attribute, so the last one that is not zero is shown, and the
    // preview is compared on that same kind.
    const int32_t kind = kinds.back();
    SetText(line, "TextMeshPro Text (name)", AttrGain(now, kind));
    SetShown(line, "TextMeshPro Text (tagval)", now.GetVal(kind) != then.GetVal(kind));
    SetText(line, "TextMeshPro Text (tagval)", "+" + then.GetDesc(kind));
}

void guiEquipmentStrengthen::AllowStrengthen(bool allowed) {
    uiButtonDisable::Of(_btnStrengthen)->SetDisable(!allowed);
}

Item* guiEquipmentStrengthen::GetFilterItem(int32_t idx) const {
    return EntryAt(_listItemFilter, idx);
}

std::optional<size_t> guiEquipmentStrengthen::FindMaterial(uint32_t idData, uint32_t level) const {
    for (size_t i = 0; i < _listItemFilter.size(); ++i) {
        if (IsKind(*_listItemFilter[i], idData, level)) return i;
    }
    return std::nullopt;
}

uint32_t guiEquipmentStrengthen::GetMaterialUseAmount(uint32_t idData, uint32_t level) const {
    const auto index = FindMaterial(idData, level);
    return index ? _listItemUseAmount[*index] : 0;
}

float guiEquipmentStrengthen::SelectedExp() const {
    float total = 0;
    for (size_t i = 0; i < _listItemFilter.size(); ++i) total += ExpOf(*_listItemFilter[i], _listItemUseAmount[i]);
    return total;
}

// Unlike SelectedExp, this turns each stack's worth into a whole number before adding, so the two
// can differ when a stack's worth has a fraction. The limit in OnClickMaterial and the added
// amount on the label use this one.
uint32_t guiEquipmentStrengthen::GetCurrentSelectMaterialTotalExp() const {
    uint32_t total = 0;
    for (size_t i = 0; i < _listItemFilter.size(); ++i)
        total += FloatToUInt(ExpOf(*_listItemFilter[i], _listItemUseAmount[i]));
    return total;
}

void guiEquipmentStrengthen::OnChoiceChanged() {
    _list->RefreshCells();
    UpdateUpgradeUIInfo();
}

void guiEquipmentStrengthen::OnClickMaterial(uint32_t idData, uint32_t level) {
    const Item* piece = GetCurrentEquipment();
    if (!piece) return;
    const uint32_t toTop = piece->GetStrengthenUpgradeNeedExp(UINT32_MAX);
    // The total is tested before the new unit is added, so the last one may overshoot: with 100
    // needed and 90 chosen, a piece worth 30 is still accepted, and the next click is refused. A
    // need of 2^31 or more reads as negative and also ends the click.
    if (static_cast<int32_t>(toTop) < 0 || GetCurrentSelectMaterialTotalExp() >= toTop) return;
    const auto index = FindMaterial(idData, level);
    if (index && _listItemUseAmount[*index] < _listItemFilter[*index]->GetInfo()->usOverlay)
        ++_listItemUseAmount[*index];
    OnChoiceChanged();
}

void guiEquipmentStrengthen::OnClickDecMaterial(uint32_t idData, uint32_t level) {
    const auto index = FindMaterial(idData, level);
    if (!index || _listItemUseAmount[*index] == 0) return;
    --_listItemUseAmount[*index];
    OnChoiceChanged();
}

void guiEquipmentStrengthen::OnClickOnekeyFill() {
    const Item* piece = GetCurrentEquipment();
    if (!piece) return;
    const uint32_t need = piece->GetStrengthenUpgradeNeedExp(_nOnekeyFillLevel);
    // A need that reads as negative leaves both the fill level and the current choice as they
    // were. Otherwise each press raises the level asked for by one and chooses anew from zero.
    if (static_cast<int32_t>(need) < 0) return;
    ++_nOnekeyFillLevel;
    std::ranges::fill(_listItemUseAmount, 0);

    auto missing = static_cast<float>(need);
    for (size_t i = 0; i < _listItemFilter.size(); ++i) {
        const Item& entry = *_listItemFilter[i];
        const float unit = UnitExp(entry);
        // A worthless entry is passed over, which also keeps the division below from dividing by
        // zero.
        if (unit == 0) continue;
        const uint32_t held = entry.GetInfo()->usOverlay;
        // A stack that cannot cover the rest is used up: with 100 missing, two pieces worth 30
        // each are both taken and 40 stays missing for the next stack.
        if (const float whole = std::trunc(ExpOf(entry, held)); missing > whole) {
            _listItemUseAmount[i] = held;
            missing -= whole;
            continue;
        }
        const uint32_t enough = FloatToUInt(missing / unit);
        // This stack covers the rest, so just enough is taken, rounded up: with 40 missing and 25
        // a piece, one piece would leave 15 open, so two are taken. The minimum keeps the choice
        // within what is held.
        _listItemUseAmount[i] = std::min(held, enough + (missing - ExpOf(entry, enough) > 0 ? 1 : 0));
        break;
    }
    OnChoiceChanged();
    // With nothing at all to feed, the player is sent to the help window with the black coin as
    // its subject.
    if (_listItemFilter.empty()) Gui()->ShowWnd(eUIHelpGotoType, eUIEquipmentStrengthenType, eMoneyBlackCoin, 1);
}

void guiEquipmentStrengthen::OnClickStrengthen() {
    const Item* piece = GetCurrentEquipment();
    if (!piece || SelectedExp() <= 0) return;
    // The spares are read anew, because the request wants instance ids and the list holds only
    // stacks. Choosing two out of three alike sends the ids of the first two found. Each kind has
    // a single stack, so no id is sent twice.
    const ItemList spares = SparePieces(*piece);
    std::vector<uint32_t> ids;
    uint32_t coins = 0;
    for (size_t i = 0; i < _listItemFilter.size(); ++i) {
        const Item& entry = *_listItemFilter[i];
        uint32_t wanted = _listItemUseAmount[i];
        // Coins go out as a number, and setting wanted to 0 keeps them out of the search for
        // pieces.
        if (IsCoins(entry)) coins = std::exchange(wanted, 0);
        for (auto spare = spares.begin(); wanted > 0 && spare != spares.end(); ++spare) {
            if (!IsKind(**spare, entry.GetInfo()->idData, entry.GetStrengthenLevel())) continue;
            ids.push_back((*spare)->GetID());
            --wanted;
        }
    }
    Net()->Request_Action(actionEquipmentStrengthen, ids, piece->GetID(), coins, 0, 0, _idHero);
    // The next one-key fill starts again from the nearest level.
    _nOnekeyFillLevel = 1;
}

}  // namespace tarnvale
