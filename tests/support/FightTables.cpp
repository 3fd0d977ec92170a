/*
 * Builds the small game tables in memory, one function for each, and loads them under the names
 * that the game reads. The tables refer to one another by the ids of FightTables.h: a hero's row
 * names its attribute row and its skills, and statuses, items and talents name attributes or
 * statuses in turn. An id changed in one place must therefore still be found in the others.
 * Columns count from 0 and rows from 1. The constants of the game config come from no table here
 * and are set after the load.
 */
#include "support/FightTables.h"

#include <vector>

#include "core/base/GameEnums.h"
#include "data/DataManager.h"
#include "data/tables/GameDataConfig.h"
#include "support/Tables.h"

namespace tarnvale::fight_tables {
namespace {

using Cell = TableText::Cell;

/// A table whose rows start out alike: "0" but for the given defaults.
class Sheet : public TableText {
public:
    explicit Sheet(std::vector<Cell> defaults = {}) : TableText(kColumns), _defaults(std::move(defaults)) {}

    // Add goes below the last row, including rows that Put has created.
    void Add(const std::vector<Cell>& cells) { Put(_rowCount + 1, cells); }

    // Creates the rows that are still missing up to this one, then overwrites only the given
    // cells. Put(3, ...) on an empty sheet makes rows 1 to 3, and a later Put(1, ...) keeps what
    // row 1 already holds. This lets several unrelated lists share one sheet.
    void Put(size_t row, const std::vector<Cell>& cells) {
        for (; _rowCount < row; ++_rowCount) Row(_defaults);
        for (const Cell& cell : cells) Set(row, cell);
    }

private:
    static constexpr size_t kColumns = 40;
    std::vector<Cell> _defaults;
    size_t _rowCount = 0;
};

// The first row holds the power of one point of each attribute. By it kBornAttr is worth 1000 *
// 0.5 + 100 * 4 + 50 * 2 = 1000. Percentages are in ten-thousandths, so 2500 is 25 %.
Sheet Attributes() {
    Sheet sheet;
    sheet.Add({{0, 1}, {1, "0.5"}, {2, 4}, {3, 2}, {7, 1}});
    sheet.Add({{0, kBornAttr}, {1, 1000}, {2, 100}, {3, 50}});
    sheet.Add({{0, kWeakAttr}, {1, 50}, {2, 1}});
    sheet.Add({{0, kBruteAttr}, {1, 50000}, {2, 5000}});
    sheet.Add({{0, kWallAttr}, {1, 50000000}, {2, 1}});
    sheet.Add({{0, kAttackAttr}, {2, 40}});
    sheet.Add({{0, kPercentAttr}, {7, 100}, {15, 2500}, {18, 5000}, {21, 5000}});
    return sheet;
}

struct Kind {
    uint32_t id;
    int32_t race;
    int32_t profession = eProfessionWarrior;
};
constexpr Kind kKinds[] = {{kHuman, eRaceHuman},
                           {kBeast, eRaceBeast},
                           {kShadow, eRaceShadow},
                           {kGodMage, eRaceGod, eProfessionMage},
                           {kAssassin, eRaceShadow, eProfessionAssassin},
                           {kWithoutActive, eRaceHuman},
                           {kWithExtraActive, eRaceHuman},
                           {kStrengthener, eRaceHuman},
                           {kShowcase, eRaceHuman}};

// Columns 10 to 12 hold a skill id without its last four digits: 1011 for the normal skill of kind
// 101, whose full id at level 1 is 10110111. Column 14 takes a full id instead.
Sheet Heroes() {
    Sheet sheet({{4, 1}, {8, kBornAttr}, {9, 1000}, {17, "characters/unit"}, {18, 1}});
    for (const auto& [id, race, profession] : kKinds) {
        sheet.Add({{1, id},
                   {3, profession},
                   {5, race},
                   {10, id * 10 + kNormal},
                   {11, id == kWithoutActive ? 0 : id * 10 + kActive},
                   {12, id * 10 + kKO},
                   {14, id == kWithExtraActive ? SkillId(kBeast, kActive) : 0}});
    }
    return sheet;
}

// Stars, levels and tiers each use their own columns and are looked up by row. Factors are in
// ten-thousandths: star 2 gives 15000 and 12500, that is 1.5 and 1.25, and level 9 gives 1250 * 8
// = 10000, that is 1.
Sheet Growth() {
    Sheet sheet({{12, "1;20"}});
    sheet.Put(1, {{1, 3}});
    for (size_t step = 1; step <= 3; ++step) {
        sheet.Put(step, {{3, 3}, {7, 5000 + 5000 * step}, {8, 7500 + 2500 * step}, {13, 20 * step}});
    }
    for (size_t level = 1; level <= 60; ++level) sheet.Put(level, {{14, 1250 * (level - 1)}});
    // Tiers start one row down, so tier 1 is in row 2 and row 1 keeps its "0".
    for (size_t tier = 1; tier <= 4; ++tier) sheet.Put(tier + 1, {{23, kBondStatus + tier}});
    return sheet;
}

/// One-step skills that strike the nearest enemy.
Sheet Skills() {
    Sheet sheet({{6, 1}, {7, 300}, {8, 9}, {9, 1}, {13, "0;0;0;0"}, {15, 1}, {25, 1}, {26, 100}, {32, "SKILL1"}});
    // Takes the id apart into its columns: 10120121 gives 1012 for the hero's skill, 1 for the
    // level and 2 for the star step. Ids must keep this digit layout.
    const auto add = [&sheet](uint32_t id, std::vector<Cell> cells) {
        cells.insert(cells.end(), {{1, id}, {3, id / 10000}, {4, id / 100 % 100}, {5, id / 10 % 10}});
        sheet.Add(cells);
    };
    for (const Kind& kind : kKinds) {
        for (const uint32_t level : {1, 2}) {
            add(SkillId(kind.id, kNormal, level), {{16, 10000}, {26, kind.profession == eProfessionMage ? 30 : 2}});
            // The step goes into the tens digit, so each level of an active skill has three rows,
            // ending in 11, 21 and 31.
            for (const uint32_t starStep : {0, 10, 20}) {
                add(SkillId(kind.id, kActive, level) + starStep, {{16, 20000}, {25, kind.id == kStrengthener ? 5 : 1}});
            }
            add(SkillId(kind.id, kKO, level), {{16, 40000}});
        }
    }
    add(kGodWeaponSkill, {{15, 2}, {17, "0.1"}, {27, 60000}});
    return sheet;
}

// All of them grant kAttackAttr; they differ in id and in which one of the columns 14, 21 and 22
// is set.
Sheet Statuses() {
    Sheet sheet({{11, 1}, {12, 9}, {23, static_cast<int32_t>(eStatusTypeAddonAttr)}, {29, kAttackAttr}, {32, ""}});
    sheet.Add({{1, kAttackStatus}, {14, 1}});
    sheet.Add({{1, kLastingStatus}, {21, 1}});
    for (uint32_t tier = 1; tier <= 4; ++tier) sheet.Add({{1, kBondStatus + tier}, {22, 1}});
    return sheet;
}

// Column 16 of a relic depends on column 15: a status id where that is 2, a plain number where it
// is 3.
Sheet Items() {
    Sheet sheet({{12, 1}, {32, ""}});
    sheet.Add({{0, kGem}, {1, 12}, {21, kAttackAttr}});
    sheet.Add({{0, kSword}, {1, 1}, {20, 1}, {21, kAttackAttr}, {31, 7}});
    sheet.Add({{0, kKeptRelic}, {1, 9}, {15, 2}, {16, kLastingStatus}, {17, 1}, {18, 5}});
    sheet.Add({{0, kOpeningRelic}, {1, 9}, {15, 2}, {16, kAttackStatus}, {17, 2}, {18, 1}});
    sheet.Add({{0, kSpeedRelic}, {1, 9}, {15, 3}, {16, 50}});
    return sheet;
}

// A robot's id is its row number. Place p of a team begins at column 6 + 3 * p; the defaults fill
// place 0, and the loop gives the graded robot places 1 to 4.
Sheet Robots() {
    Sheet sheet({{2, 1}, {6, kHuman}, {7, 1}, {8, 1}});
    sheet.Put(kToughRobot, {{21, 10000}});
    sheet.Put(kGradedRobot, {{25, "2;0"}});
    for (size_t place = 1; place < 5; ++place) sheet.Put(kGradedRobot, {{6 + 3 * place, kHuman}, {8 + 3 * place, 1}});
    sheet.Put(kProtectRobot, {{25, "3;101"}});
    // These columns are a separate list, indexed by skill function, that shares the sheet with the
    // robots.
    for (size_t row = 1; row <= eSkillFuncMax; ++row) sheet.Put(row, {{27, 10}, {28, 20}, {29, 30}, {30, 100}});
    return sheet;
}

Sheet Talents() {
    Sheet sheet({{3, 1}});
    sheet.Add({{2, 0}, {10, kAttackAttr}});
    sheet.Add({{2, 1}, {11, kLastingStatus}});
    return sheet;
}

Sheet GodWeapons() {
    Sheet sheet;
    sheet.Add({{1, 1}, {2, 1}, {3, kGodWeaponSkill}, {4, kAttackAttr}});
    // Adds no values; it only pads the sheet to one row for each slot.
    sheet.Put(eGodEquipmentSlotMax, {});
    return sheet;
}

Sheet Activities() {
    Sheet sheet({{3, 2}, {8, kToughRobot}, {12, 1}, {28, ""}, {31, ""}, {32, ""}, {33, ""}});
    sheet.Add({{2, static_cast<int32_t>(eActivityTypeTower)}});
    sheet.Add({{2, static_cast<int32_t>(eActivityTypeDoubleTowerB)}});
    return sheet;
}

// Putting row 7 first creates rows 1 to 6, which keep the default scene 1.
Sheet CampaignLevels() {
    Sheet sheet({{1, 1}});
    for (const size_t level : {7, 8, 9}) sheet.Put(level, {{1, level}});
    return sheet;
}

}  // namespace

void Load() {
    LoadTables({{"m_attr", Attributes()},
                {"m_role", Heroes()},
                {"m_roleplus", Growth()},
                {"m_skill", Skills()},
                {"m_status", Statuses()},
                {"m_item", Items()},
                {"m_robot", Robots()},
                {"m_inborn", Talents()},
                {"m_activity", Activities()},
                {"m_godequipment", GodWeapons()},
                {"m_levelconfig", CampaignLevels()}});

    // Has to follow LoadTables, which releases the DataManager and with it any settings edited
    // earlier.
    GameDataConfig& constants = Edit(Tables()->GetGameConfig());
    constants._uKOSkillEnergy = 10;
    constants._uInitSkillCardNum = 3;
    constants._fOneSkillCardTime = 2;
    constants._uSkillCardMaxInBattle = 6;
    constants._uDefaultBackpackSize = 50;
}

}  // namespace tarnvale::fight_tables
