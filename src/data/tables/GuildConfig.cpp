/*
 * Loads guild levels with the guild rules, then the weekly bosses with their ranking rewards. In
 * both tables the rules sit beside the records and are read once, on the first row. A failed guild
 * table ends loading before the boss table is opened. Bosses are stored under week slot and level,
 * and GetBossData turns a running week number into such a slot.
 */
#include "data/tables/GuildConfig.h"

#include "data/ColumnReader.h"

namespace tarnvale {

namespace {

// GetBossData yields only slots 1 to 5, so a row with a higher slot would be stored but not found
// by it.
constexpr uint32_t kBossWeeks = 5;
/// Each boss level has a column of its own, so a larger count can only be a damaged cell.
constexpr uint32_t kMaxBossLevels = 10000;

GuildBossData ReadBoss(const TableRow& row) {
    return {
        .idxWeek = row.UInt(1),
        .uLevel = row.UInt(2),
        .uGuildLevelUnlockLimit = row.UInt(3),
        .idBoss = row.UInt(4),
        .uBossHp = row.UInt(5),
        .idChallengeRewward = row.UInt(6),
    };
}

}  // namespace

bool GuildConfig::LoadData(const TableSource& source) {
    const CsvReader levels = source.Open("cfg/m_guild");
    if (!levels.isValid()) return false;
    for (const TableRow& row : RecordsWithKind(levels)) {
        const uint32_t level = row.UInt(1);
        _byLevel.Append(_listData, level,
                        {.uLevel = level, .uUpgradeExpNeed = row.UInt(2), .fABProductSpeedAddon = row.PerMyriad(3)});
        if (row.IsFirst()) ReadRules(levels);
    }

    const CsvReader bosses = source.Open("cfg/m_guildboss");
    for (const TableRow& row : bosses.Records()) {
        const GuildBossData boss = ReadBoss(row);
        _bossByWeekAndLevel.Append(listBossData, RowIndex::Key(boss.idxWeek, boss.uLevel), boss);
        if (row.IsFirst()) ReadBossRules(bosses);
    }
    return bosses.isValid();
}

void GuildConfig::ReadRules(const CsvReader& csv) {
    const TableRow first = csv.Row(1);
    uCreateDiamondCost = first.UInt(4);
    uCreateLevelLimit = first.UInt(5);
    uJoinLevelLimit = first.UInt(6);
    uJoinAcitivityLimitHours = first.UInt(7);
    uLeaderOfflineDaysMax = first.UInt(8);
    uNewLeaderAcitveDaysLimit = first.UInt(9);
    uImmolateTimesPerday = first.UInt(10);
    uImmolateExp = first.UInt(11);
    // Lists run down their columns from the first row, while the single rules take one cell each
    // in row 1.
    vecImmolateCost = ReadLoopRowEndZero(csv, 12, '~');
    vecImmolateDroptable = ReadLoopRowEndZero(csv, 13);
    idMineTool = first.UInt(14);
    idMineDroptablePreview = first.UInt(15);
    vecMineLevelRewardDroptable = ReadLoopRowEndZero(csv, 18);
}

void GuildConfig::ReadBossRules(const CsvReader& csv) {
    const TableRow first = csv.Row(1);
    uBossPerdayChallengeTimes = first.UInt(7);
    uBossMaxLevel = first.UInt(8);
    // Checked before the loop below, which adds one list per boss level.
    if (uBossMaxLevel > kMaxBossLevels) first.Fail(8, "too many boss levels");
    // The ranges must be read first, because their number sets how many rewards are read for each
    // level.
    for (const TableRow& row : RowsUntilBlank(csv, 9)) listBossWeekRewardRange.push_back(row.Pair(9, '~'));
    for (uint32_t level = 0; level < uBossMaxLevel; ++level) {
        // Boss level 1 is index 0 and uses column 10; level 5 is index 4 and uses column 14.
        arrBossWeekRewardEveryLevel.push_back(ReadColumn(csv, 10 + level, listBossWeekRewardRange.size()));
    }
}

const GuildBossData* GuildConfig::GetBossData(uint32_t week, uint32_t level) const {
    // Week 0 gives slot 1, week 4 gives slot 5, and week 5 starts again at slot 1.
    return _bossByWeekAndLevel.Find(listBossData, RowIndex::Key(week % kBossWeeks + 1, level));
}

}  // namespace tarnvale
