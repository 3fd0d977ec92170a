// Follows every reference from one table to another, or to an asset, and names the cell of each that leads nowhere.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/CsvReader.h"
#include "data/DataManager.h"
#include "data/tables/DroptableDataConfig.h"
#include "data/tables/GuildConfig.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MarketDataConfig.h"
#include "data/tables/MissionActivityConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "data/tables/RobotConfig.h"
#include "data/tables/SkillDataConfig.h"
#include "data/tables/StatusDataConfig.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Format.h"
#include "support/Tables.h"

namespace tarnvale {
namespace {

/// What a cell can refer to, and how to tell that it is there.
struct Target {
    // Completes the message "there is no ..." for a broken cell.
    std::string name;
    // Is asked about filled cells only, since BrokenCells passes over blank ones first.
    std::function<bool(const std::string& cell)> exists;
};

/// A row, found by the number that the cell starts with; pairs and drop entries start with their id.
template <class Find>
Target RowOf(std::string name, Find find) {
    // std::stoul reads the leading digits and ignores what follows them. It throws if there are
    // none, so a cell of plain words ends the test with an exception instead of being listed. The
    // bool() turns whatever the lookup returns into a yes or no.
    return {std::move(name), [find](const std::string& cell) { return bool(find(uint32_t(std::stoul(cell)))); }};
}

// These constants are built before any test runs. That works because each lambda calls Tables()
// when a cell is checked, not when the constant is made, so the tables must be loaded by then.
const Target kItem = RowOf("item", [](uint32_t id) { return Tables()->GetItemConfig()->GetItemData(id); });
const Target kDrop =
    RowOf("drop table", [](uint32_t id) { return Tables()->GetDroptableConfig()->GetDroptableData(id); });
const Target kHero = RowOf("hero", [](uint32_t id) { return Tables()->GetMolinConfig()->GetData(id); });
const Target kAttr = RowOf("attribute row", [](uint32_t id) { return Tables()->GetAttr(id); });
const Target kSkill = RowOf("skill", [](uint32_t id) { return Tables()->GetSkillConfig()->GetSkillData(id); });
const Target kStatus = RowOf("status", [](uint32_t id) { return Tables()->GetStatusConfig()->GetStatusData(id); });
const Target kRobot = RowOf("robot", [](uint32_t id) { return Tables()->GetRobotConfig()->GetRobotData(id); });
const Target kMarket = RowOf("market row", [](uint32_t id) { return Tables()->GetMarketConfig()->GetData(id); });
const Target kPool = RowOf("summon pool", [](uint32_t id) { return Tables()->GetMarketConfig()->GetPool(id); });
// One column mixes two kinds of id, told apart by size: from _DROP_GROUP_ID_BEGIN_ upwards it is a
// drop table, below that an item.
const Target kDropEntry{"item or group", [](const std::string& cell) {
                            const bool group = std::stoul(cell) >= DroptableData::_DROP_GROUP_ID_BEGIN_;
                            return (group ? kDrop : kItem).exists(cell);
                        }};
// The cell holds an offset, not a text id: 3 stands for the text eGTDCampaignLevelTip + 3.
const Target kRule{"rule text", [](const std::string& cell) {
                       return !Tables()->GetGameText(eGTDCampaignLevelTip + std::stoul(cell)).empty();
                   }};
// Loads the picture, so a file that is there but cannot be loaded counts as missing too. kTemplate
// only locates its file.
const Target kIcon{"picture", [](const std::string& path) { return LoadSprite(path) != nullptr; }};
const Target kFace{"portrait", [](const std::string& name) { return kIcon.exists("icon/" + name); }};
const Target kTemplate{"template", [](const std::string& path) { return Assets::Locate(path, {".xml"}).has_value(); }};
// The id is appended without padding: 3 gives pve003 and 12 gives pve0012.
const Target kScene{"battle scene",
                    [](const std::string& id) { return kTemplate.exists("prefabs/battlescene/pve00" + id); }};
// The space and brackets are part of the file name: 2 gives "sceneskin/skin (2)".
const Target kSkin{"dungeon skin",
                   [](const std::string& id) { return kTemplate.exists(Format("sceneskin/skin ({0})", id)); }};

using Columns = std::vector<int32_t>;
using RowFilter = std::function<bool(const TableRow&)>;

// The last column is included when the stride lands on it: Span(6, 18, 3) gives 6, 9, 12, 15 and
// 18. A last below the first gives no columns.
Columns Span(int32_t first, int32_t last, int32_t stride = 1) {
    Columns columns;
    for (int32_t column = first; column <= last; column += stride) columns.push_back(column);
    return columns;
}

// Keeps the rows whose cell in this column equals one of the values. The filter holds its own copy
// of them, because it is called long after this function has returned.
RowFilter Where(int32_t column, std::vector<uint32_t> values) {
    return [=](const TableRow& row) { return std::ranges::count(values, row.Id(column)) != 0; };
}

// Rows are chosen by the id in their first column, not by their position in the file.
RowFilter InRows(std::vector<uint32_t> rows) {
    return Where(0, std::move(rows));
}

// One rule: these columns of this table lead to that target, in the rows that the filter lets
// through.
struct Reference {
    std::string table;
    // Held by reference, so it must outlive the rule. The constants above do; a Target made on the
    // spot for a rule in the list would not.
    const Target& target;
    Columns columns;
    // Left null, the rule covers each row of the table.
    RowFilter applies = nullptr;
};

// Call it only after the tables are loaded, because two of the widths below come from them. A
// column may be listed more than once with different filters: column 16 of m_item leads to a hero,
// a skill, a status or a drop table, depending on the type in column 1.
std::vector<Reference> References() {
    // These two tables are as wide as their own settings say.
    const auto laps = int32_t(Tables()->GetMissionActivityConfig()->vecDiceReward.size());
    // The boss drops start at column 10, one for each level: 5 levels give columns 10 to 14.
    const auto bossLevels = int32_t(Tables()->GetGuildConfig()->uBossMaxLevel);
    // The first column after the dice rewards, which start at 21 and take one column more than
    // laps. With 5 laps they fill 21 to 26 and afterDice is 27, so the market row is sought in
    // column 39.
    const int32_t afterDice = 22 + laps;
    // For remains and runes, column 15 decides how column 16 is read; it is checked as a status
    // only for eRRLEFStatus.
    const auto statusEffect = [](const TableRow& row) {
        return Where(1, {eItemTypeRemains, eItemTypeRune})(row) && row.UInt(15) == eRRLEFStatus;
    };
    // A pack's column 16 is followed to a drop table unless its column 2 is 3.
    const auto holdsDrop = [](const TableRow& row) { return row.Id(1) == eItemTypePack && row.UInt(2) != 3; };
    // Expedition rows are left out, so their column 8 is not looked up as a robot.
    const auto namesRobot = [](const TableRow& row) { return row.Id(2) != eActivityTypeExpedition; };
    return {
        {"m_config", kDrop, {2}, InRows({5, 21, 30, 33, 35, 37})},
        {"m_config", kHero, {2}, InRows({40, 41})},
        {"m_config", kDrop, {4, 10}},
        {"m_config", kFace, {5}},
        {"m_config", kMarket, {9}},
        {"m_config", kHero, Span(13, 17)},
        {"m_item", kIcon, {6}},
        {"m_item", kHero, {16}, Where(1, {eItemTypeHeroStone})},
        {"m_item", kSkill, {16}, Where(1, {eItemTypeRelicEquipment})},
        {"m_item", kStatus, {16}, statusEffect},
        {"m_item", kDrop, {16}, holdsDrop},
        {"m_item", kAttr, Span(21, 24)},
        {"m_item", kItem, {25, 26}},
        {"m_item", kDrop, {27}},
        {"m_droptable", kDropEntry, Span(3, 22)},
        {"m_role", kAttr, {8}},
        {"m_role", kIcon, {16}},
        {"m_role", kTemplate, {17}},
        {"m_roleplus", kItem, {10, 15}},
        {"m_roleplus", kStatus, {23}},
        {"m_roleplus", kHero, {25}},
        {"m_skill", kStatus, {19, 21}, Where(18, {eSEATBuff, eSEATBuffAndMove, eSEATUseHPChangeStatusId})},
        {"m_skill", kHero, {19}, Where(18, {eSEATSummon})},
        {"m_skill", kAttr, {21}, Where(18, {eSEATSummon})},
        {"m_skill", kStatus, {31}},
        {"m_skill", kIcon, {35}},
        {"m_status", kIcon, {6}},
        {"m_status", kTemplate, {7}},
        {"m_status",
         kStatus,
         {26},
         Where(23, {eStatusTypeMakeDamageAddonStatusId, eStatusTypeGoodStatusBornPool, eStatusTypeBadStatusBornPool,
                    eStatusTypeBeDamageAddStatus})},
        {"m_status", kStatus, {28}, Where(23, {eStatusTypeSelfMagicArea, eStatusTypeTargetMagicArea})},
        {"m_status", kAttr, {29}},
        {"m_status", kStatus, {30, 32}},
        {"m_levelconfig", kScene, {1}},
        {"m_levelconfig", kRobot, {2}},
        {"m_levelconfig", kDrop, {3, 6}},
        {"m_maplevelconfig", kSkin, {4}},
        {"m_maplevelconfig", kRobot, {10}},
        {"m_maplevelconfig", kItem, {44, 47}},
        {"m_maplevelconfig_plus", kDrop, {13}},
        {"m_maplevelconfig_plus", kItem, {22, 23}},
        {"m_mission", kItem, {13}, Where(2, {eMLMTItemHas, eMLMTItemConsume})},
        {"m_mission", kDrop, {15, 19, 22, 24, 28, 32}},
        {"m_achievement", kDrop, Span(55, 104)},
        {"m_achievement", kIcon, {105}},
        {"m_vip", kDrop, {14}},
        {"m_market", kIcon, {8}},
        {"m_market", kDrop, {17, 19, 20, 22, 59, 61, 63}},
        {"m_market", kDrop, Span(26, 53, 3)},
        {"m_market", kDrop, Span(27, 54, 3)},
        {"m_market", kMarket, {56, 57, 65, 66, 67}},
        {"m_market", kItem, Span(68, 70)},
        {"m_market_plus", kHero, {3}},
        {"m_market_plus", kItem, {9, 12, 17}},
        {"m_market_plus", kPool, {20, 21, 24}},
        {"m_market_plus", kDrop, {27, 36, 38, 42}},
        {"m_market_plus", kMarket, {39, 43}},
        {"m_shop", kItem, {4, 10}},
        {"m_activity", kRobot, {8}, namesRobot},
        {"m_activity", kDrop, {9, 10, 25, 26, 27, 29, 30, 33}},
        {"m_activity", kIcon, {19, 35}},
        {"m_guild", kItem, {12, 14}},
        {"m_guild", kDrop, {13, 15, 18}},
        {"m_guildboss", kRobot, {4}},
        {"m_guildboss", kDrop, {6}},
        {"m_guildboss", kDrop, Span(10, 9 + bossLevels)},
        {"m_heromission", kDrop, {11}},
        {"m_robot", kHero, Span(6, 18, 3)},
        {"m_robot", kStatus, {24}},
        {"m_robot", kRule, {25}},
        {"m_rankreward", kDrop, {5}},
        {"m_godequipment", kSkill, {3}},
        {"m_godequipment", kAttr, {4}},
        {"m_godequipment", kItem, {6}},
        {"m_inborn", kItem, {4, 12}},
        {"m_inborn", kAttr, {10}},
        {"m_inborn", kStatus, {11}},
        {"m_inborn", kIcon, {15}},
        {"m_holidaycard", kDrop, Span(1, 3)},
        {"m_holidaycard", kMarket, {4}},
        {"m_xgameplay", kDrop, {9, 12, 15, 18, 19, 21, 23, 25, 27}},
        {"m_mission_activity", kItem, {7, 17}},
        {"m_mission_activity", kItem, Span(21, afterDice - 1)},
        {"m_mission_activity", kDrop, {9, 20, afterDice + 2, afterDice + 6, afterDice + 10, afterDice + 11}},
        {"m_mission_activity", kMarket, {afterDice + 12}},
        {"m_pet", kItem, {3, 12, 14, 15}},
        {"m_pet", kAttr, {5}},
        {"m_pet", kIcon, {6}},
        {"m_pet", kTemplate, {7}},
    };
}

// Returns one message for each cell that leads nowhere, and an empty list when all is well. The
// source is a parameter so that a test can pass in a small table of its own.
std::vector<std::string> BrokenCells(const Reference& reference, const TableSource& source) {
    const CsvReader table = source.Open(reference.table);
    // A missing table is itself reported; otherwise its rules would pass without a single cell
    // being read.
    if (!table.isValid()) return {reference.table + " is missing"};
    std::vector<std::string> broken;
    // Row 0 holds the column titles, which the message quotes, so data starts at 1.
    for (int32_t index = 1; index < table.getRowCount(); ++index) {
        const TableRow row = table.Row(index);
        // The null test must come first, since calling an empty std::function throws.
        if (reference.applies && !reference.applies(row)) continue;
        for (const int32_t column : reference.columns) {
            // A blank cell refers to nothing. It has to be skipped before the lookup, where
            // std::stoul would throw on it.
            if (row.IsBlank(column) || reference.target.exists(row.String(column))) continue;
            broken.push_back(Format("{0}, row {1}, column {2} ({3}): there is no {4} \"{5}\"", reference.table, index,
                                    column, table.getData(0, column), reference.target.name, row.String(column)));
        }
    }
    return broken;
}

TEST(ContentReferences, AllLeadSomewhere) {
    LoadSampleTables();
    // The cells are read from the table files themselves, while the targets are looked up in the
    // loaded tables.
    const TableSource package = TableSource::Folder(Assets::Folder() / "package");
    for (const Reference& reference : References()) {
        // ADD_FAILURE does not stop the test, so one run lists all the broken cells.
        for (const std::string& fault : BrokenCells(reference, package)) ADD_FAILURE() << fault;
    }
}

TEST(ContentReferences, ABrokenOneIsNamedByFileRowAndColumn) {
    LoadSampleTables();
    // Row 1 names item 5, which the sample game must have, and row 2 an item it must not have.
    // Column 10 is left unset in both.
    const TableSource source = SourceOf({{"m_shop", TableText(13).Row({{4, 5}}).Row({{4, 65000}})}});
    // ElementsAre demands exactly one message, so this also shows that the good row and the blank
    // cells raise none.
    EXPECT_THAT(BrokenCells({"m_shop", kItem, {4, 10}}, source),
                testing::ElementsAre(testing::AllOf(testing::StartsWith("m_shop, row 2, column 4"),
                                                    testing::EndsWith("there is no item \"65000\""))));
}

}  // namespace
}  // namespace tarnvale
