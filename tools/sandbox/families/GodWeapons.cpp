// God weapons: their levels, the heroes that bless them and their gems. Data word 1 of each request names the weapon.
#include <numeric>

#include "data/tables/GodEquipmentConfig.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {
namespace {

// Counted over the blessing slots of all weapons together: a hero with four blessings may give a
// fifth, but not a sixth.
constexpr int kMostBlessingsOfAHero = 5;

// Gives null where the table has no such row. Upgrade relies on that to recognise the top level,
// and Activate to refuse unknown weapons.
const GodEquipmentData* RowAt(const Role& role, uint32_t weapon, uint32_t level) {
    return role.tables.GetGodEquipmentConfig()->GetData(weapon, level);
}

// Level 0 stands for a weapon that is not active. Callers index other arrays by the weapon with
// plain brackets afterwards, so this check has to come first.
const GodEquipmentData& CurrentRow(const Role& role, uint32_t weapon) {
    return Found(RowAt(role, weapon, At(role.data.arrGodEquipmentLevel, weapon)), "the weapon is not active");
}

// Some rows ask for a material before the weapon may go on. At level 10 of such a row, with 0
// recorded, an awaken is due; Awaken then records 10, and 10 < 10 no longer holds.
bool IsAwakenDue(const Role& role, const GodEquipmentData& row) {
    return row.uBreakMaterial != 0 && role.data.arrGodEquipmentLevelBreak[row.uGodEquipmentType] < row.uLevel;
}

void Activate(Role& role, Request& request) {
    uint8_t& level = At(role.data.arrGodEquipmentLevel, request.d1);
    Require(level == 0, "the weapon is active already");
    const GodEquipmentData& first = Found(RowAt(role, request.d1, 1), "no such weapon");
    Require(role.data.arrActivityPassStep[eActivityTypeAbyssLand] >= first.uUnlockAbyssLandLevel, "not yet earned");
    level = 1;
    role.Send(request.code, {.role = request.d1});
}

// The price is that of the row being left, not of the one reached. A due awaken blocks the upgrade
// until Awaken has recorded the current level.
void Upgrade(Role& role, Request& request) {
    const GodEquipmentData& row = CurrentRow(role, request.d1);
    Require(RowAt(role, request.d1, row.uLevel + 1), "the weapon is at its top level");
    Require(!IsAwakenDue(role, row), "the weapon must be awakened first");
    role.Pay(eMoneyGodEquipmentStone, row.uUpgradeCost);
    auto& levels = role.data.arrGodEquipmentLevel;
    const uint32_t level = ++levels[request.d1];
    // The achievement counts the sum over all weapons. The start value 0u makes the sum unsigned
    // int; starting from a one-byte value would wrap above 255.
    role.RaiseAchievement(eATGodWeaponTotalLevel, std::accumulate(levels.begin(), levels.end(), 0u));
    role.CountDaily(eDMTGodEquipmentUpgrade);
    role.Send(request.code, {.role = request.d1, .d1 = level, .d2 = role.Money(eMoneyGodEquipmentStone)});
}

// Leaves the level as it is and records it as awakened, which lets Upgrade go on.
void Awaken(Role& role, Request& request) {
    const GodEquipmentData& row = CurrentRow(role, request.d1);
    Require(IsAwakenDue(role, row), "no awaken is due");
    role.Pay(row.idBreakMaterial, row.uBreakMaterial);
    role.data.arrGodEquipmentLevelBreak[request.d1] = row.uLevel;
    role.Send(request.code, {.role = request.d1, .d1 = row.uLevel});
}

void RequireMayBless(const Role& role, uint32_t weapon, uint32_t idHero) {
    const MolinData& kind = Found(role.tables.GetMolinConfig()->GetData(role.Hero(idHero).idMolin), "unknown hero");
    Require(kind.ucHeroFlag == 1, "this hero cannot bless");
    const auto& blessings = role.data.arrGodEquipmentBlessing;
    Require(std::ranges::count(blessings[weapon], idHero) == 0, "the hero blesses this weapon already");
    ptrdiff_t given = 0;
    for (const auto& slots : blessings) given += std::ranges::count(slots, idHero);
    Require(given < kMostBlessingsOfAHero, "the hero blesses too many weapons");
}

// d2 is the slot and d3 the hero. Hero 0 empties the slot, so it skips the checks on heroes.
void Bless(Role& role, Request& request) {
    Require(request.d2 < CurrentRow(role, request.d1).uBlessingMax, "the slot is locked");
    if (request.d3 != 0) RequireMayBless(role, request.d1, request.d3);
    At(role.data.arrGodEquipmentBlessing[request.d1], request.d2) = request.d3;
    role.Send(request.code, {.role = request.d1, .d1 = request.d2, .d2 = request.d3});
}

// Puts a gem, or with 0 none, in the requested slot, and hands back what was there.
void SetGem(Role& role, const Request& request, uint32_t idGem) {
    Require(request.d2 < CurrentRow(role, request.d1).uEmbedSlotMax, "the slot is locked");
    uint8_t& slot = At(role.data.arrGodEquipmentGem[request.d1], request.d2);
    // This also refuses to take a gem out of an empty slot, as both sides are then 0.
    Require(slot != idGem, "nothing would change");
    Reward removed(role.world);
    if (slot != 0) {
        // Room in the bag matters only when an old gem comes back.
        RequireOrTell(role.Bag().FreeSlots() > 0, "Your backpack is full.");
        removed.Add(slot);
    }
    slot = static_cast<uint8_t>(idGem);
    role.SendReward(request.code, {.role = request.d1, .d2 = request.d2, .d3 = idGem}, removed);
}

void Embed(Role& role, Request& request) {
    const ItemData& gem = Found(role.tables.GetItemConfig()->GetItemData(request.d3), "no such item");
    // A slot keeps the gem's id in one byte. An id of 300 would be stored as 44, so larger ids are
    // turned away here, before the cast in SetGem.
    Require(gem.isGem() && gem._id <= UINT8_MAX, "not a gem");
    role.Bag().Take(gem._id, 1);
    SetGem(role, request, gem._id);
}

void UnEmbed(Role& role, Request& request) {
    SetGem(role, request, 0);
}

}  // namespace

void RegisterGodWeapons(Rules& rules) {
    rules.actions.Add(actionGodEquipmentActive, Activate);
    rules.actions.Add(actionGodEquipmentUpgrade, Upgrade);
    rules.actions.Add(actionGodEquipmentBreak, Awaken);
    rules.actions.Add(actionGodEquipmentBlessing, Bless);
    rules.actions.Add(actionGodEquipmentEmbedGem, Embed);
    rules.actions.Add(actionGodEquipmentUnEmbedGem, UnEmbed);
    // Veterans start with the first weapon at level 1, without the abyss land condition that
    // Activate sets.
    rules.veteran.Add([](Role& role) { role.data.arrGodEquipmentLevel[eGodEquipmentSlot0] = 1; });
}

}  // namespace tarnvale::sandbox
