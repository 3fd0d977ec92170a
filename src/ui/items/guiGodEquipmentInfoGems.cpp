// The gem slots of a god weapon, and the panel in which gems are chosen and composed.
#include <map>

#include "data/tables/GodEquipmentConfig.h"
#include "data/tables/ItemDataConfig.h"
#include "ui/framework/Ui.h"
#include "ui/items/GodWeapon.h"
#include "ui/items/ItemRules.h"
#include "ui/items/guiGodEquipmentInfo.h"
#include "ui/items/guiItemDesc.h"

namespace tarnvale {
namespace {

/// How many levels ahead a locked gem slot looks for the level that opens it.
constexpr uint32_t kGemSlotSearchLevels = 100;
constexpr std::string_view kEmbedButton = "Image(Context)/Image (Info)/Image (op)/Button (Go)";
constexpr std::string_view kComposeButton = "Image(Context)/Image (Info)/Image (op)/Button (Onekey)";

// Built anew from the backpack at each call, so callers do not see an outdated list.
ItemList Gems() {
    return BackpackItems([](const ItemData& row) { return row.isGem(); });
}

bool CanCompose() {
    return LocalPlayer() && LocalPlayer()->GetBackPackage()->IsItemCanCompose(ItemPackage::kAllGems);
}

/// The data id of the first gem of the highest level above `level` of which not all are claimed, or 0.
uint32_t BestUnclaimedGem(uint32_t level, std::map<uint32_t, uint32_t>& claimed) {
    uint32_t idBest = 0;
    for (const auto& gem : Gems()) {
        const ItemData& row = *gem->GetData();
        // The level rises with each find, so a later gem must be strictly better. Above level 3,
        // gems of levels 4, 6, 6 and 5 give the first 6. A gem owned once and claimed once is
        // skipped, which leaves the next best.
        if (row.GetGemLev() <= level || claimed[row._id] >= OwnedAmount(row._id)) continue;
        level = row.GetGemLev();
        idBest = row._id;
    }
    return idBest;
}

}  // namespace

// Needs _tfEmbed, which OnCreate finds before calling this. The compose button opens the same
// panel as an empty slot, only in browsing mode.
void guiGodEquipmentInfo::BindGems() {
    for (uint32_t slot = 0; slot < GodWeapon::kGemSlots; ++slot)
        _tfEmbed->Require<Button>(Format("Slot ({0})", slot))->onClick.Add([this, slot] { OnClickEmbedSlot(slot); });
    Bind(_tfEmbed, "Onekey", &guiGodEquipmentInfo::OnClickOnekeyEmbed);
    _tfEmbed->Require<Button>("Compose")->onClick.Add([this] { ShowGemCompose(kBrowsing); });

    _tfGemCompose = Require("Image(Context)/Image (GemCompose)");
    Bind(_tfGemCompose, kEmbedButton, &guiGodEquipmentInfo::OnClickGemComposeEmbedSelect);
    Bind(_tfGemCompose, kComposeButton, &guiGodEquipmentInfo::OnClickGemComposeOnekey);
    Bind(_tfGemCompose, "Image(Context)/Image(BG)/Button", &guiGodEquipmentInfo::OnClickCloseGemCompose);
}

// Exactly one of the three pictures is visible. A locked slot shows the lock even if a gem is
// recorded for it. Both the slots on the gem tab and the cells of DrawCommon use this, so both
// need children with the same names.
void guiGodEquipmentInfo::DrawGemSlot(const Node* slot, const GodWeapon& weapon, uint32_t index) {
    const bool open = index < weapon.row.uEmbedSlotMax;
    const ItemData* gem = weapon.Gem(index);
    SetShown(slot, "Image (lock)", !open);
    SetShown(slot, "Image (add)", open && !gem);
    SetShown(slot, "Image (gem)", open && gem);
    if (gem) SetSprite(slot, "Image (gem)", gem->GetIcon());
}

void guiGodEquipmentInfo::DrawGemSlots(const GodWeapon& weapon) {
    for (uint32_t index = 0; index < GodWeapon::kGemSlots; ++index) {
        const Node* slot = _tfEmbed->Require(Format("Slot ({0})", index));
        DrawGemSlot(slot, weapon, index);
        SetText(slot, "Image (gem)/Name", weapon.Gem(index) ? weapon.Gem(index)->getName() : std::string());
        // Each slot looks for its own opening level: slot 2 opens with the first row that allows
        // more than 2 slots. Where the search finds nothing, the label is hidden and the lock
        // stands alone.
        const GodEquipmentData* opens =
            weapon.NextRowAbove(&GodEquipmentData::uEmbedSlotMax, index, kGemSlotSearchLevels);
        Text* label = slot->Require<Text>("Image (lock)/TextMeshPro Text");
        SetShown(label, opens != nullptr);
        if (opens) FormatFill(label, opens->uLevel);
    }
}

// An empty slot opens the gem panel, a filled one the gem's description, which is given the weapon
// and the slot as well. Locked slots do nothing.
void guiGodEquipmentInfo::OnClickEmbedSlot(uint32_t slot) {
    const auto weapon = GodWeapon::Of(_idxGodWeapon);
    if (!weapon || slot >= std::min(weapon->row.uEmbedSlotMax, GodWeapon::kGemSlots)) return;
    if (!weapon->Gem(slot)) return ShowGemCompose(static_cast<int32_t>(slot));
    DescribeItem(Item::ForDisplay(weapon->GemId(slot)).get(), eUIGodWeaponInfoType, _idxGodWeapon, 0, slot);
}

// Several requests leave in one pass, before the owned amounts reflect them, so claimed keeps
// count. With a single level 5 gem and two empty slots, the first slot takes it and the second
// gets the next best gem. A slot for which nothing better is left keeps what it has.
void guiGodEquipmentInfo::OnClickOnekeyEmbed() {
    const auto weapon = GodWeapon::Of(_idxGodWeapon);
    if (!weapon) return;
    std::map<uint32_t, uint32_t> claimed;
    for (uint32_t slot = 0; slot < std::min(weapon->row.uEmbedSlotMax, GodWeapon::kGemSlots); ++slot) {
        const uint32_t idGem = BestUnclaimedGem(weapon->GemLevel(slot), claimed);
        if (idGem == 0) continue;
        ++claimed[idGem];
        Net()->Request_Action(actionGodEquipmentEmbedGem, _idxGodWeapon, slot, idGem);
    }
}

void guiGodEquipmentInfo::ShowGemCompose(int32_t slot) {
    _tfGemCompose->SetActive(true);
    // The slot must be set before UpdateGemComposeUIInfo, which decides by it whether a gem may be
    // selected at all.
    _idxGemSlot = slot;
    SetShown(_tfGemCompose, kEmbedButton, slot != kBrowsing);
    // Dropping the old choice keeps a gem picked for one slot from being carried over to another.
    _currentShowItem.reset();
    UpdateGemComposeUIInfo();
    PlayTransformPopAniamtion(_tfGemCompose->Require("Image(Context)"));
    Audio()->Play(AudioUI, "ui_openequipmentfilter");
}

// The list is rebuilt first and the former choice then matched against it. The old item is still
// held by _currentShowItem during that step, so its pointer stays valid although the former list
// is gone. While browsing the choice is always null.
void guiGodEquipmentInfo::UpdateGemComposeUIInfo() {
    if (!LocalPlayer()) return;
    _listGemFilter = Gems();
    _currentShowItem =
        _idxGemSlot == kBrowsing ? nullptr : Share(KeepSelection(_listGemFilter, _currentShowItem.get()));
    SetShown(_tfGemCompose->Require(kComposeButton), "new", CanCompose());
    const Node* info = _tfGemCompose->Require("Image(Context)/Image (Info)");
    SetShown(info, "Nothing", _listGemFilter.empty());
    RefreshList(info->Require<RecyclingList>("List"), _listGemFilter.size());
}

Item* guiGodEquipmentInfo::GetItemFilterByIdx(int32_t idx) const {
    return EntryAt(_listGemFilter, idx);
}

// While browsing, a click describes the gem; otherwise it selects it, and the refresh lets the
// list redraw its selection mark.
void guiGodEquipmentInfo::OnClickItemSlot(Item* item) {
    if (_idxGemSlot == kBrowsing) return DescribeItem(item, eUIGodWeaponType);
    _currentShowItem = Share(item);
    UpdateGemComposeUIInfo();
}

// Browsing never leaves a selected gem, so kBrowsing cannot be sent as a slot number. The request
// names the gem by its data id, not as an individual item.
void guiGodEquipmentInfo::OnClickGemComposeEmbedSelect() {
    if (!LocalPlayer() || !_currentShowItem) return;
    Net()->Request_Action(actionGodEquipmentEmbedGem, _idxGodWeapon, _idxGemSlot, _currentShowItem->GetInfo()->idData);
    OnClickCloseGemCompose();
}

// Asks the backpack again at the click, and leaves the panel open so that more can be composed.
void guiGodEquipmentInfo::OnClickGemComposeOnekey() {
    if (CanCompose()) Net()->Request_Action(actionItemCompose, ItemPackage::kAllGems);
}

// Once hidden, the panel is skipped by UpdateUIInfo; ShowGemCompose sets its slot and choice anew.
void guiGodEquipmentInfo::OnClickCloseGemCompose() {
    _tfGemCompose->SetActive(false);
}

}  // namespace tarnvale
