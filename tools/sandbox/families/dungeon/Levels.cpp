// Which layout a level has, what stands on its blocks, and what they give.
#include "data/LayoutCell.h"
#include "data/tables/MapLevelConfig.h"
#include "engine/assets/Assets.h"
#include "sandbox/families/dungeon/Run.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox::dungeon {
namespace {

// The layouts of content/levels. A stage ends on one with a boss.
constexpr uint16_t kTutorialLayout = 1;
// Levels that do not end a stage take their rooms from here.
constexpr std::array<uint16_t, 6> kLayouts{2, 3, 4, 5, 6, 7};
constexpr std::array<uint16_t, 3> kBossLayouts{8, 9, 10};
// A level's ordinary monster teams are the robots that follow its boss.
constexpr uint32_t kPacks = 3;
// Of herbs, and of ores, in every skin.
constexpr uint32_t kGatherKinds = 2;
// Remains come in four qualities, with consecutive ids.
const std::vector<uint32_t> kQualityWeights{60, 28, 10, 2};

// The first level of this one map type. It has its own layout, no runes to choose from and a
// larger gift of herbs coins.
bool IsTutorial(const MapLevelData& level) {
    return level.ucCopymapType == uint32_t{eCopymapAbyssLand} && level.uMapLevel == 1;
}

// Not by chance: a player who tries a stage again finds the same rooms.
uint16_t LayoutOf(const MapLevelData& level, bool endsStage) {
    if (IsTutorial(level)) return kTutorialLayout;
    // Odd map types are shifted by five stages, so they do not run through the layouts in step
    // with the even ones.
    const uint32_t stage = level.uStageLevel - 1 + level.ucCopymapType % 2 * 5;
    // Stage level 2 of an even type gives stage 1. Its levels 0, 1 and 2 then take indices 1, 4
    // and 1, which are layouts 3, 6 and 3, and a final level takes boss layout 9.
    return endsStage ? kBossLayouts[stage % kBossLayouts.size()]
                     : kLayouts[(stage + level.uCopymapLevel * 3) % kLayouts.size()];
}

// The first extension word of a block that the server tracks; nothing for any other.
std::optional<uint32_t> ExtensionOf(World& world, const MapLevelData& level, int32_t func) {
    // A monster's team goes into the upper half of the word: the boss's own id, or one of the
    // three ids after it.
    if (IsMonsterFunc(func)) return (level.idBoss + (func == eBFTMonsterBoss ? 0 : world.Between(1, kPacks))) << 16;
    if (func == eBFTGatherHerbs || func == eBFTGatherMine) return world.Between(1, kGatherKinds);
    if (func >= eBFTMaplevelConfig && func < eBFTMaplevelConfigMax) return 1;
    const bool tracked = func == eBFTNextLevel || func == eBFTLockDoor || func == eBFTOpenHiddenArea ||
                         (func >= eBFTCoin && func <= eBFTBreakBox);
    // A tracked block without details gets 0, which is not the same as nothing: TrackBlocks skips
    // a cell only when there is no value at all.
    return tracked ? std::optional(0u) : std::nullopt;
}

void TrackBlocks(World& world, const MapLevelData& level, _stCopymapInfo& run) {
    const std::string path = LayoutPath(At(run.arrCopymapSceneId, level.uCopymapLevel));
    const CsvReader layout =
        CsvReader::FromBytes(path, ReadFile(world.options.assets / (path + ".csv")).value_or(""), false);
    // Cleared first, so that no blocks of the previous level remain behind the new ones.
    run.arrCopymapBlockData = {};
    run.arrCopymapExtendData = {};
    size_t count = 0;
    for (int32_t x = 0; x < LayoutRows(layout); ++x) {
        for (int32_t y = 0; y < LayoutColumns(layout); ++y) {
            const LayoutCell cell(LayoutText(layout, x, y));
            const std::optional<uint32_t> extension =
                cell.isFunction ? ExtensionOf(world, level, cell.code) : std::nullopt;
            if (!extension) continue;
            // Code 5 at row 3, column 7 becomes 5 * 65536 + 3 * 256 + 7 = 328455, so rows and
            // columns must stay below 256.
            At(run.arrCopymapBlockData, count) = static_cast<uint32_t>(cell.code << 16 | x << 8 | y);
            // Both arrays share one index, which moves on only after both are written.
            run.arrCopymapExtendData[count++][0] = *extension;
        }
    }
    RequireOrTell(count > 0, "This level could not be loaded.");
}

// Three different ids; fewer when there are not enough.
std::array<uint32_t, 3> PickThree(World& world, std::vector<const ItemData*> rows) {
    std::array<uint32_t, 3> ids{};
    for (uint32_t& id : ids) {
        if (rows.empty()) break;
        id = (*world.Pick(rows))->_id;
        // Removing by id also drops further rows with the same id. The list is a copy, so the
        // caller's table stays whole.
        std::erase_if(rows, [&](const ItemData* row) { return row->_id == id; });
    }
    return ids;
}

void OfferRunes(Role& role) {
    std::vector<const ItemData*> runes;
    for (const ItemData& row : role.tables.GetItemConfig()->_listData) {
        // Runes that the player already carries are not offered again.
        if (row._uType == eItemTypeRune && role.Bag().Count(row._id) == 0) runes.push_back(&row);
    }
    Run(role).arrCurrentCopymapRuneSelect = PickThree(role.world, runes);
}

uint32_t RaisedBy(uint32_t amount, uint32_t percent) {
    // Whole numbers only, so fractions are dropped: 250 raised by 15 percent is 250 + 37 = 287.
    return amount + amount * percent / 100;
}

Reward MonsterLoot(Role& role, _eBFuncType func, uint32_t purse) {
    // The boss is tested first, since the test for elites takes every kind from the elite upwards.
    const uint32_t rank = func == eBFTMonsterBoss ? 4 : (func >= eBFTMonsterElite ? 2 : 1);
    const uint32_t bonus = CarriedBonus(role, eRPLEFBattleRewardMoneyAddonPercent);
    // The tutorial goes on only once the first remains chest can be opened.
    const uint32_t chestCost = role.tables.GetMapLevelConfig()->uRemainsChestCost;
    // An elite with a purse of 500 and no bonus gives 1000 coins, 500 essence, 20 trader coins
    // and, outside the tutorial, 6 herbs coins.
    return Reward(role.world)
        .Add(eMoneyCoin, RaisedBy(purse * rank, bonus))
        .Add(eMoneyEssence, RaisedBy(purse * rank / 2, bonus))
        .Add(eMoneyTraderCoin, 10 * rank)
        .Add(eMoneyHerbsCoin, IsTutorial(Level(role)) ? chestCost : 2 + 2 * rank);
}

}  // namespace

// Sets up the level the run is at. The layouts have to be chosen before TrackBlocks, which reads
// the one for this level.
void GenerateLevel(Role& role) {
    _stCopymapInfo& run = Run(role);
    const MapLevelData& level = Level(role);
    const auto& stage = role.tables.GetMapLevelConfig()->_arrData[level.ucCopymapType].at(level.uStageLevel);
    // Fills in the whole stage each time. LayoutOf depends only on the table row, so levels
    // already played keep their layouts.
    for (size_t i = 0; i < stage.size(); ++i) At(run.arrCopymapSceneId, i) = LayoutOf(stage[i], i + 1 == stage.size());
    run.uBeginTime = role.world.Now();
    TrackBlocks(role.world, level, run);
    OfferRemains(role);
    if (!IsTutorial(level)) OfferRunes(role);
}

void OfferRemains(Role& role) {
    auto& offer = Run(role).arrCurrentCopymapRemainsSelect;
    // The picks are of the lowest quality; the loop below raises each on its own.
    offer = PickThree(role.world, role.tables.GetItemConfig()->_listRemainsBlue);
    for (uint32_t& id : offer) {
        const uint32_t* quality = role.world.PickWeighted(kQualityWeights, std::identity());
        // The distance of the picked weight from the start is the quality, 0 to 3. As the weights
        // add up to 100, they read as percentages: 60 in 100 stay as they are and 2 in 100 rise by
        // three. An id of 0 is an empty choice and stays 0.
        if (id != 0) id += static_cast<uint32_t>(quality - kQualityWeights.data());
    }
}

// Bonuses add up and do not multiply: entries of 10 and 15 give 25 percent. Each bag entry counts
// once, whatever its amount.
uint32_t CarriedBonus(Role& role, _eRemainsRuneLikeEffectFunction effect) {
    uint32_t percent = 0;
    for (const auto& item : role.Bag().entries) {
        const ItemData* row = role.tables.GetItemConfig()->GetItemData(item->idData);
        if (row && row->_effectType == static_cast<uint32_t>(effect)) percent += row->_effectData0;
    }
    return percent;
}

Reward LootOf(Role& role, _eBFuncType func) {
    World& world = role.world;
    const uint32_t usual = 200 + 30 * Level(role).uHeroLimitLevel;
    // At a hero limit of 10 the usual sum is 500, and the purse falls between 400 and 600.
    const uint32_t purse = world.Between(usual * 4 / 5, usual * 6 / 5);
    if (IsMonsterFunc(func)) return MonsterLoot(role, func, purse);

    Reward loot(world);
    switch (func) {
        case eBFTCoin: return loot.Add(eMoneyCoin, purse / 2).Add(eMoneyTraderCoin, 5);
        // Better chests fall through to the plainer ones: a large chest gives diamonds, then the
        // potions of a middle one, then the coins of a normal one.
        case eBFTChestLarge: loot.Add(eMoneyDiamond, 20); [[fallthrough]];
        case eBFTChestMiddle: loot.Add(eMoneyAwakenPotion, world.Between(5, 10)); [[fallthrough]];
        case eBFTChestNormal: {
            // A normal chest has size 2, and each step up in the chest kinds adds 1, so their
            // numbers must rise in order of size.
            const uint32_t size = 2 + func - eBFTChestNormal;
            return loot.Add(eMoneyCoin, RaisedBy(purse * size, CarriedBonus(role, eRRLEFChestCoinAddonP)))
                .Add(eMoneyTraderCoin, 5 * size);
        }
        case eBFTBreakBox: return loot.Add(eMoneyTraderCoin, world.Between(3, 8));
        case eBFTGatherHerbs: return loot.Add(eMoneyHerbsCoin, world.Between(2, 4));
        case eBFTGatherMine: return loot.Add(eMoneyBlackCoin, world.Between(10, 25));
        case eBFTKingMine: return loot.Add(eMoneyGodEquipmentStone, world.Between(8, 15)).Add(eMoneyDiamond, 20);
        case eBFTAcolyte: return loot.Add(eMoneyEssence, purse * 2).Add(eMoneyHerbsCoin, 3);
        case eBFTDeveloperLetter: return loot.Add(eMoneyDiamond, 5);
        // Blocks without loot of their own give an empty reward.
        default: return loot;
    }
}

}  // namespace tarnvale::sandbox::dungeon
