// Wearing, strengthening and decomposing equipment and relics.
#include <span>

#include "data/tables/StrengthenConfig.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {
namespace {

// Relic ids come in blocks of a hundred: id / 100 tells the kind and id % 100 the grade. Id 1203
// is kind 12 at grade 3, and 1200 is the same relic before its first upgrade.
constexpr uint32_t kRelicIdsPerFamily = 100;
// Attribute ids run in tens, and a star is a step to the next id within the same ten.
constexpr uint32_t kStarsPerAttribute = 10;
// A pointer to member, applied as piece.*kExperience. The union has other uses for other items, so
// the type of an item has to be checked with RowOf before this is read as experience.
constexpr auto kExperience = &_stItemInfo::uUnionETimeOrSExpOrRAttrIdOrActiveTimes;

// Besides finding the row, this refuses an item of another type, so some callers use it purely as
// a check.
const ItemData& RowOf(const Role& role, const _stItemInfo& item, _eItemType type) {
    const ItemData& row = Found(role.tables.GetItemConfig()->GetItemData(item.idData), "unknown item");
    Require(row._uType == static_cast<uint32_t>(type), "wrong kind of item");
    return row;
}

// A piece that a hero wears or, for hero 0, that lies in the backpack.
_stItemInfo& Piece(Role& role, uint32_t idHero, uint32_t idItem) {
    if (idHero == 0) return Found(role.Bag().Find(idItem), "no such item");
    _stMolinInfo& hero = role.Hero(idHero);
    // Spans let one loop search both arrays. They are views, so the reference returned is the
    // hero's own slot and changes made through it last.
    for (const std::span<_stItemInfo> slots : {std::span<_stItemInfo>(hero.arrEquip), {hero.arrRelicEquip}}) {
        const auto worn = std::ranges::find(slots, idItem, &_stItemInfo::idItem);
        // An empty slot carries item id 0, so without the first test a request for item 0 would
        // match an empty slot.
        if (idItem != 0 && worn != slots.end()) return *worn;
    }
    throw Refusal("the hero does not wear that");
}

// The old piece goes to the backpack before the slot is overwritten, or it would be lost. The new
// piece must already be out of the backpack, since nothing here removes it. An empty piece clears
// the slot, which is how TakeOff works.
void Wear(Role& role, _stItemInfo& slot, const _stItemInfo& piece) {
    if (slot.idItem != 0) role.Bag().Insert(slot);
    slot = piece;
}

void TakeOff(Role& role, _stItemInfo& slot) {
    Require(slot.idItem != 0, "the slot is empty");
    // Tested before Wear, which puts the piece into the backpack without looking for room.
    RequireOrTell(role.Bag().FreeSlots() > 0, "Your backpack is full.");
    Wear(role, slot, {});
}

void Mount(Role& role, Request& request) {
    _stMolinInfo& hero = role.Hero(request.role);
    // Held by value, so the piece outlives its removal and stays intact while Wear inserts the old
    // one.
    const _stItemInfo piece = role.Bag().Remove(request.d1);
    const ItemData& row = RowOf(role, piece, eItemTypeEquip);
    const uint32_t profession =
        Found(role.tables.GetMolinConfig()->GetData(hero.idMolin), "unknown hero").ucEquipmentProfessionType;
    RequireOrTell(row._uEquipmentProfessionType == profession, "This hero cannot wear that.");
    // The item's own row chooses the slot, not the request, so a piece can't be put in the wrong
    // place. Relics differ: there the request names the slot.
    Wear(role, At(hero.arrEquip, row._subType), piece);
    role.Send(request.code, request);
}

void Unmount(Role& role, Request& request) {
    TakeOff(role, At(role.Hero(request.role).arrEquip, request.d1));
    role.Send(request.code, request);
}

void MountRelic(Role& role, Request& request) {
    auto& slots = role.Hero(request.role).arrRelicEquip;
    const _stItemInfo relic = role.Bag().Remove(request.d2);
    // Called only for its check of the item type; the row isn't needed.
    RowOf(role, relic, eItemTypeRelicEquipment);
    Wear(role, At(slots, request.d1), relic);
    // Compared after wearing, so the test sees the final pair whichever slot was chosen. Ids 1203
    // and 1207 both give 12 and are refused, while 1203 and 1303 may be worn together.
    RequireOrTell(slots[0].idData / kRelicIdsPerFamily != slots[1].idData / kRelicIdsPerFamily,
                  "A hero cannot wear two relics of the same kind.");
    role.Send(request.code, request);
}

void UnmountRelic(Role& role, Request& request) {
    TakeOff(role, At(role.Hero(request.role).arrRelicEquip, request.d1));
    role.Send(request.code, request);
}

// The level isn't stored. It is derived from the experience and the quality, so changing the
// experience is enough to raise a piece.
uint32_t LevelOf(const Role& role, const _stItemInfo& piece) {
    return role.tables.GetStrengthenConfig()->GetStrengthenLevel(RowOf(role, piece, eItemTypeEquip)._uQualityLev,
                                                                 piece.*kExperience);
}

// Adds up the need of each level from 0 until the table has no further row. Needs of 100, 200 and
// 300 give a ceiling of 600.
uint32_t TopExperience(const StrengthenConfig& table, uint32_t quality) {
    uint32_t total = 0;
    for (uint32_t level = 0; const StrengthenData* row = table.GetStrengthenData(quality, level); ++level)
        total += row->uStrengthenExpNeed;
    return total;
}

// The reverse of the rate at which Strengthen turns coins into experience: at 0.5 experience per
// coin, 50 experience are worth 100 coins. A rate of zero yields no coins instead of a division by
// zero.
uint32_t CoinsFor(const StrengthenConfig& table, uint32_t experience) {
    return table._fBlackCoinExp > 0 ? FloatToUInt(static_cast<float>(experience) / table._fBlackCoinExp) : 0;
}

// Fills a free line or, when all are taken, gives a random one another star.
void GainAttribute(Role& role, const ItemData& row, _stItemInfo& piece) {
    const auto [first, last] = row._pairRandomAttr;
    // A range that starts at 0 means that this item has no random attributes.
    if (first == 0) return;
    auto& lines = piece.arrRandomAttrId;
    // Id 0 marks a free line, so free lines are filled before any line gets a star.
    if (const auto free = std::ranges::find(lines, 0); free != lines.end()) {
        *free = static_cast<uint16_t>(role.world.Between(first, last));
        return;
    }
    uint16_t& line = lines[role.world.Between(0, lines.size() - 1)];
    // Id 27 becomes 28, but 29 stays, because 30 would begin another attribute. The next id must
    // also exist in the table. If the chosen line can't rise, no other line is tried.
    if ((line + 1) % kStarsPerAttribute != 0 && role.tables.GetAttr(line + 1)) ++line;
}

// The count, and then a word for each changed line.
std::vector<uint32_t> ChangedLines(const _stItemInfo& before, const _stItemInfo& after) {
    // The first word is held for the count, which is known only after the loop.
    std::vector<uint32_t> words{0};
    for (uint32_t i = 0; i < after.arrRandomAttrId.size(); ++i) {
        if (before.arrRandomAttrId[i] != after.arrRandomAttrId[i]) words.push_back(i << 16 | after.arrRandomAttrId[i]);
    }
    words[0] = static_cast<uint32_t>(words.size() - 1);
    return words;
}

// One request counts once for the day, the achievement and the trials, however many levels it
// brings. Only the weekly count grows by the levels, which may be 0.
void CountStrengthening(Role& role, uint32_t levelsGained) {
    role.CountDaily(eDMTStrengthenEquipment);
    role.CountWeekly(eWMTEquipmentUpgradeTimes, levelsGained);
    role.CountAchievement(eATStrengthenMaster);
    role.CountTrials({eLTMTEquipmentStrengthen1, eLTMTEquipmentStrengthen29, eLTMTEquipmentStrengthen38});
}

// Turns coins and materials into experience, caps it at what the piece can still take, pays the
// surplus back in coins and then grants attributes for the levels passed. Materials come from the
// backpack only, while the piece may also be worn.
void Strengthen(Role& role, Request& request) {
    const StrengthenConfig& table = *role.tables.GetStrengthenConfig();
    const std::vector<uint32_t> materials = request.ReadList();
    role.Pay(eMoneyBlackCoin, request.d3);
    uint32_t gained = FloatToUInt(static_cast<float>(request.d3) * table._fBlackCoinExp);
    for (const uint32_t idItem : materials) {
        const _stItemInfo material = role.Bag().Remove(idItem);
        // A material's worth depends on its quality and on the level it has reached itself.
        gained +=
            table.QueryMaterialExpValue(RowOf(role, material, eItemTypeEquip)._uQualityLev, LevelOf(role, material));
    }

    // Looked up after the materials are removed, so that those removals can't disturb the
    // reference. A piece named among its own materials has by then left the backpack.
    _stItemInfo& piece = Piece(role, request.role, request.d2);
    // A copy of the old state, needed later to find the levels gained and the lines changed.
    const _stItemInfo before = piece;
    const ItemData& row = RowOf(role, piece, eItemTypeEquip);
    const uint32_t top = TopExperience(table, row._uQualityLev);
    // Also guards the unsigned subtraction below, which would wrap if the experience were above
    // the ceiling.
    Require(gained > 0 && piece.*kExperience < top, "nothing to gain");
    // With a ceiling of 600, 550 already there and 80 gained, 50 are used. The other 30 go back as
    // 60 coins at 0.5 experience per coin.
    const uint32_t used = std::min(gained, top - piece.*kExperience);
    const uint32_t returned = CoinsFor(table, gained - used);
    piece.*kExperience += used;
    role.AddMoney(eMoneyBlackCoin, returned);
    // Visits each level passed, not just the last: a rise from 3 to 6 looks at 4, 5 and 6.
    // GainAttribute leaves the experience alone, so the upper bound holds still.
    for (uint32_t level = LevelOf(role, before) + 1; level <= LevelOf(role, piece); ++level) {
        const StrengthenData* reached = table.GetStrengthenData(row._uQualityLev, level);
        if (reached && reached->uNewAttrFlag != 0) GainAttribute(role, row, piece);
    }
    CountStrengthening(role, LevelOf(role, piece) - LevelOf(role, before));

    MSG_INFO_ACTION reply = Action(request.code, {.role = request.role,
                                                  .d2 = request.d2,
                                                  .d3 = piece.*kExperience,
                                                  .d4 = role.Money(eMoneyBlackCoin),
                                                  .d5 = returned});
    reply.listUInt = ChangedLines(before, piece);
    // The material ids follow the changed lines. The count in the first word tells the reader
    // where they begin.
    reply.listUInt.insert(reply.listUInt.end(), materials.begin(), materials.end());
    role.Send(reply);
}

// A piece yields the black coins of its drop table, and those that strengthening it took.
void Decompose(Role& role, Request& request) {
    const std::vector<uint32_t> ids = request.ReadList();
    Require(!ids.empty(), "nothing to decompose");
    uint32_t coins = 0;
    for (const uint32_t idItem : ids) {
        const _stItemInfo piece = role.Bag().Remove(idItem);
        // Only the black coins of the roll are used; anything else it holds is not paid out.
        coins += role.Roll(RowOf(role, piece, eItemTypeEquip)._idDecomposeDroptable).money[eMoneyBlackCoin];
        // All the experience in the piece comes back at the rate for coins, even where it came
        // from materials.
        coins += CoinsFor(*role.tables.GetStrengthenConfig(), piece.*kExperience);
    }
    role.AddMoney(eMoneyBlackCoin, coins);
    MSG_INFO_ACTION reply = Action(request.code, {.d2 = coins, .d3 = role.Money(eMoneyBlackCoin)});
    reply.listUInt = ids;
    role.Send(reply);
}

void UpgradeRelic(Role& role, Request& request) {
    _stItemInfo& relic = Piece(role, request.role, request.d1);
    const ItemData& row = RowOf(role, relic, eItemTypeRelicEquipment);
    // The next grade is simply the next id, so a missing row there means the top has been reached.
    Require(role.tables.GetItemConfig()->GetItemData(row._id + 1), "the relic is at its best");
    for (const DataPairUint& cost : row._arrComposeMaterialAndCnt) {
        // A count of 0 marks an unused entry in the cost list.
        if (cost.uKey2 != 0) role.Pay(cost);
    }
    // The relic changes in place and keeps its item id, so it may be worn or in the backpack.
    ++relic.idData;
    role.Send(request.code, request);
}

void ResetRelic(Role& role, Request& request) {
    _stItemInfo& relic = Piece(role, request.role, request.d1);
    Require(RowOf(role, relic, eItemTypeRelicEquipment)._id % kRelicIdsPerFamily != 0, "nothing to reset");
    role.Pay(role.tables.GetGameConfig()->stGodEquipmentResetCost);
    Reward refund(role.world);
    // Steps down before reading the cost, because UpgradeRelic charges by the row of the lower
    // grade. From 1203 this refunds the costs of 1202, 1201 and 1200.
    while (relic.idData % kRelicIdsPerFamily != 0) {
        --relic.idData;
        for (const DataPairUint& cost : RowOf(role, relic, eItemTypeRelicEquipment)._arrComposeMaterialAndCnt)
            refund.Add(cost.uKey1, cost.uKey2);
    }
    role.SendReward(request.code, {.role = request.role, .d2 = request.d1, .d3 = relic.idData}, refund);
}

}  // namespace

void RegisterEquipment(Rules& rules) {
    rules.actions.Add(actionEquipmentMount, Mount);
    rules.actions.Add(actionEquimentUnmount, Unmount);
    rules.actions.Add(actionEquipmentStrengthen, Strengthen);
    rules.actions.Add(actionEquipmentDecompose, Decompose);
    rules.actions.Add(actionRelicEquipmentMount, MountRelic);
    rules.actions.Add(actionRelicEquipmentUnmount, UnmountRelic);
    rules.actions.Add(actionRelicEquipmentUpgrade, UpgradeRelic);
    rules.actions.Add(actionRelicEquipmentReset, ResetRelic);
}

}  // namespace tarnvale::sandbox
