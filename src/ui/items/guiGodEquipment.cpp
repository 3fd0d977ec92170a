/*
 * Draws a cell for each god weapon and decides where the feature's badges light up, both here and
 * in the window of a single weapon, which asks with the same indexes. A question enters through
 * IsRedPointLogic, is answered from the cache while the message count stands still, and otherwise
 * goes to NeedsAttention, which tries the weapons first and the two gem land entries last.
 * OnCreate must have found the cells and buttons before drawing, so UpdateUIInfo turns back while
 * the cell list is empty.
 */
#include "ui/items/guiGodEquipment.h"

#include "data/tables/ActivityConfig.h"
#include "data/tables/GodEquipmentConfig.h"
#include "ui/framework/Ui.h"
#include "ui/framework/guiCommon.h"
#include "ui/framework/widgets/ButtonWidgets.h"
#include "ui/framework/widgets/ValueWidgets.h"
#include "ui/items/GodWeapon.h"

namespace tarnvale {
namespace {

const WindowClass<guiGodEquipment> kWindow("layouts/items/GodEquipment");

using Hub = guiGodEquipment;

constexpr uint32_t kDetailTab = 0;
constexpr uint32_t kGemTab = 2;
constexpr uint32_t kSlotMachineBadge = 1;

// An inactive weapon can only ask to be activated; levels and blessings count once it is active.
bool DetailNeedsAttention(const GodWeapon& weapon) {
    if (!weapon.IsActive()) return weapon.MayActivate();
    if (weapon.HasNextLevel() && weapon.MissingForNextStep() == 0) return true;
    for (uint32_t slot = 0; slot < std::min(weapon.row.uBlessingMax, GodWeapon::kBlessingSlots); ++slot) {
        // A slot that names a hero the player does not own counts as empty, just like one never
        // filled.
        if (!weapon.player.GetMolin(weapon.BlessedHero(slot))) return true;
    }
    return false;
}

/// Digit 0 asks about all, 1 to 3 about one slot, and 9 about composing.
bool GemsNeedAttention(const GodWeapon& weapon, uint32_t digit) {
    if (!weapon.IsActive()) return false;
    const ItemPackage& backpack = *weapon.player.GetBackPackage();
    // The row's slot count is capped by kGemSlots, so a larger number in the table cannot lead
    // past the last slot. Digit 1 means slot 0, hence the comparison with slot + 1.
    for (uint32_t slot = 0; slot < std::min(weapon.row.uEmbedSlotMax, GodWeapon::kGemSlots); ++slot) {
        if ((digit == 0 || digit == slot + 1) && backpack.QueryBestGemItem(weapon.GemLevel(slot)) != 0) return true;
    }
    return (digit == 0 || digit == Hub::kComposePart % 10) && backpack.IsItemCanCompose(ItemPackage::kAllGems);
}

// A plain weapon number asks about the whole weapon, a longer index about one part. 32001 gives
// weapon 3 and part 2001, thus tab 2 and digit 1, the first gem slot. 31000 gives tab 1, which has
// no rule and stays dark.
bool WeaponNeedsAttention(uint32_t number, uint32_t index) {
    const auto weapon = GodWeapon::Of(number);
    if (!weapon) return false;
    if (index == kAnyBadge || index == number) return DetailNeedsAttention(*weapon) || GemsNeedAttention(*weapon, 0);
    if (index / Hub::kPartsPerWeapon != number) return false;
    const uint32_t tab = index % Hub::kPartsPerWeapon / Hub::kTabPart;
    return tab == kDetailTab ? DetailNeedsAttention(*weapon) : tab == kGemTab && GemsNeedAttention(*weapon, index % 10);
}

bool HasGemRunsLeft() {
    const ActivityData* activity = Tables()->GetActivityConfig()->GetData(eActivityTypeGem, 1);
    return activity &&
           LocalPlayer()->GetPlayerData()->arrActivityTodayTimes[eActivityTypeGem] < activity->uPerdayLimitTimes;
}

// The weapon badges do not depend on gem land being open, so they are tried before that check.
bool NeedsAttention(uint32_t index) {
    for (uint32_t number = GodWeapon::kFirst; number <= GodWeapon::kLast; ++number) {
        if (WeaponNeedsAttention(number, index)) return true;
    }
    if (!CheckSystemOpen(eSGemLand)) return false;
    const auto asks = [index](uint32_t badge) { return index == kAnyBadge || index == badge; };
    return (asks(Hub::kSlotGameBadge) && Gui()->HasRedPoint(eUIGemMatrixSlotGameType, kSlotMachineBadge)) ||
           (asks(Hub::kActivityBadge) && HasGemRunsLeft());
}

void DrawCell(const Node* cell, const GodWeapon& weapon) {
    const bool active = weapon.IsActive();
    SetSprite(cell, "Image (icon)", guiManager::GetGodWeaponIcon(weapon.number, active));
    for (const char* picture : {"", "Image (icon)", "Image"}) cell->Require<Image>(picture)->SetGray(!active);
    SetText(cell, kLabel, weapon.Name());
    cell->Require<uiColorSelecter>(kLabel)->ChangeColor(active ? 0 : 1);
    SetShown(cell, "Image (stars)", active);
    weapon.DrawStars(cell->Require("Image (stars)"));
}

}  // namespace

// Cells are indexed from 0 but weapons are numbered from kFirst, so each conversion adds kFirst.
void guiGodEquipment::OnCreate() {
    InitRichInfo();
    _arrCell = RequireAll(GetNode(), "Image(Context)/Image (list)/Image (Context)/Cell ({0})", GodWeapon::kLast,
                          GodWeapon::kFirst);
    for (uint32_t i = 0; i < _arrCell.size(); ++i)
        _arrCell[i]->Require<Button>()->onClick.Add([this, i] { OnClickGodEquipment(GodWeapon::kFirst + i); });
    OnClick("Image(Context)/Image (list)/Button (Tip)", OnClickTips);
    _btnSlotGame = OnClick("Image(Context)/Image (list)/Button (SlotGame)", [this] { OnClickSlotGame(); });
    _btnActivity = OnClick("Image(Context)/Image (list)/Button (Activity)", [this] { OnClickActivity(); });
}

void guiGodEquipment::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    Audio()->Play(AudioBackground, "bg_008");
    UpdateUIInfo();
}

void guiGodEquipment::UpdateUIInfo() {
    if (!LocalPlayer() || _arrCell.empty()) return;
    UpdateRichInfo();
    for (Button* button : {_btnSlotGame, _btnActivity})
        uiButtonDisable::Of(button)->SetDisable(!CheckSystemOpen(eSGemLand), true);
    for (uint32_t i = 0; i < _arrCell.size(); ++i) {
        if (const auto weapon = GodWeapon::Of(GodWeapon::kFirst + i)) DrawCell(_arrCell[i], *weapon);
    }
    UpdateHelpRedPoint();
}

// The green point exists for the feature as a whole; a question about a single part is answered
// with false.
bool guiGodEquipment::IsGreenPointLogic(uint32_t index) {
    return index == kAnyBadge && LocalPlayer() && LocalPlayer()->IsNewFunction(eSLockGodWeapon);
}

// The lock is tested before the cache, so opening the system takes effect at once instead of
// waiting for a cached answer to expire. A stale entry is overwritten, which keeps one entry per
// index.
bool guiGodEquipment::IsRedPointLogic(uint32_t index) {
    if (!CheckSystemOpen(eSLockGodWeapon)) return false;
    const uint32_t messageCount = Kernel()->GetMsgCallbackTimes();
    const auto cached = _dicRPCache.find(index);
    if (cached != _dicRPCache.end() && cached->second.messageCount == messageCount) return cached->second.lit;
    const bool lit = NeedsAttention(index);
    _dicRPCache[index] = {messageCount, lit};
    return lit;
}

void guiGodEquipment::UpdateHelpRedPoint() {
    for (uint32_t i = 0; i < _arrCell.size(); ++i) SetShown(_arrCell[i], "new", IsRedPointLogic(GodWeapon::kFirst + i));
    SetShown(_btnSlotGame->GetNode(), "new", IsRedPointLogic(kSlotGameBadge));
    SetShown(_btnActivity->GetNode(), "new", IsRedPointLogic(kActivityBadge));
}

// The navigation frame hidden here is brought back by OnClickBack of the weapon window.
void guiGodEquipment::OnClickGodEquipment(uint32_t weapon) {
    Gui()->HideWnd(eUINavFrame);
    Gui()->ShowWnd(eUIGodWeaponInfoType, weapon);
}

void guiGodEquipment::OnClickTips() {
    OpenDialog(eCDTTextDesc, eGodWeaponTip);
}

void guiGodEquipment::OnClickSlotGame() {
    if (CheckSystemOpen(eSGemLand, true)) Gui()->ShowWnd(eUIGemMatrixSlotGameType);
}

void guiGodEquipment::OnClickActivity() {
    if (!CheckSystemOpen(eSGemLand, true)) return;
    Gui()->HideWnd(eUINavFrame);
    Gui()->HideWnd(eUIWorldType);
    Gui()->ShowWnd(eUIActivityInfoType, eActivityTypeGem);
}

}  // namespace tarnvale
