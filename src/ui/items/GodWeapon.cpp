/*
 * Pairs one weapon's state in the player's record with its table row. Of checks the number and the
 * row once, so the other methods index by number and read the row without testing again. The level
 * is copied when the object is made, so an object kept across an upgrade would show the old level
 * and row.
 */
#include "ui/items/GodWeapon.h"

#include "data/tables/GodEquipmentConfig.h"
#include "data/tables/ItemDataConfig.h"
#include "ui/framework/Ui.h"
#include "ui/items/ItemRules.h"

namespace tarnvale {
namespace {

constexpr uint32_t kStars = 10;
constexpr uint32_t kLevelsPerStar = 5;

const GodEquipmentData* RowOf(uint32_t number, uint32_t level) {
    return Tables()->GetGodEquipmentConfig()->GetData(number, level);
}

}  // namespace

std::optional<GodWeapon> GodWeapon::Of(uint32_t number) {
    const Player* player = LocalPlayer();
    if (!player || number < kFirst || number > kLast) return std::nullopt;
    const uint32_t level = player->GetPlayerData()->arrGodEquipmentLevel[number];
    // Level 0 means not activated and borrows the row of level 1, so costs and unlock conditions
    // can be read beforehand.
    const GodEquipmentData* row = RowOf(number, std::max(level, 1u));
    if (!row) return std::nullopt;
    return GodWeapon{*player, number, level, *row};
}

const std::string& GodWeapon::Name() const {
    return Tables()->GetGodEquipmentConfig()->_listGodWeaponName[number].GetText();
}

bool GodWeapon::MayActivate() const {
    return player.GetPlayerData()->arrActivityPassStep[eActivityTypeAbyssLand] >= row.uUnlockAbyssLandLevel;
}

bool GodWeapon::HasNextLevel() const {
    return RowOf(number, level + 1) != nullptr;
}

// The record holds the level of the last awakening. At level 20, on a row with a material cost, a
// record of 10 makes one due and a record of 20 does not.
bool GodWeapon::IsAwakenDue() const {
    return row.uBreakMaterial != 0 && player.GetPlayerData()->arrGodEquipmentLevelBreak[number] < row.uLevel;
}

uint32_t GodWeapon::MissingForNextStep() const {
    const uint32_t cost = IsAwakenDue() ? row.uBreakMaterial : row.uUpgradeCost;
    const uint32_t owned = OwnedAmount(IsAwakenDue() ? row.idBreakMaterial : uint32_t{eMoneyGodEquipmentStone});
    // Capping the owned amount keeps the unsigned result from wrapping: a cost of 30 leaves 18
    // missing with 12 owned, and 0 with 50.
    return cost - std::min(cost, owned);
}

uint32_t GodWeapon::BlessedHero(uint32_t slot) const {
    return player.GetPlayerData()->arrGodEquipmentBlessing[number][slot];
}

uint32_t GodWeapon::GemId(uint32_t slot) const {
    return player.GetPlayerData()->arrGodEquipmentGem[number][slot];
}

const ItemData* GodWeapon::Gem(uint32_t slot) const {
    return GemId(slot) != 0 ? ItemRow(GemId(slot)) : nullptr;
}

uint32_t GodWeapon::GemLevel(uint32_t slot) const {
    return Gem(slot) ? Gem(slot)->GetGemLev() : 0;
}

// The member pointer picks the slot column to compare, so one search serves different kinds of
// slot. It ends early at the first level without a row.
const GodEquipmentData* GodWeapon::NextRowAbove(uint32_t GodEquipmentData::*slots, uint32_t count,
                                                uint32_t mostLevels) const {
    for (uint32_t step = 1; step <= mostLevels; ++step) {
        const GodEquipmentData* higher = RowOf(number, row.uLevel + step);
        if (!higher) break;
        if (higher->*slots > count) return higher;
    }
    return nullptr;
}

void GodWeapon::DrawStars(const Node* stars) const {
    // Whole division: level 12 lights two stars, and level 50 lights all ten.
    for (uint32_t i = 0; i < kStars; ++i) SetShown(stars, Format("Star ({0})/Image", i), i < level / kLevelsPerStar);
}

}  // namespace tarnvale
