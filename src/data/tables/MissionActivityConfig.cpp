/*
 * Loads the steps of timed activities, and from the same sheet the settings for honour points, the
 * dice board, the tournaments and the campaign supply. The rows give the steps, which are grouped
 * by type once all are read, while the settings are read once at the first row. The dice board
 * takes a varying number of columns, so it must be read before the blocks to its right can be
 * located.
 */
#include "data/tables/MissionActivityConfig.h"

#include <span>

#include "data/ColumnReader.h"

namespace tarnvale {

namespace {

// The remainder by this number gives week indexes from 0 to 3.
constexpr uint32_t kWeeksPerCycle = 4;
/// Each lap of the dice board has a column from here on, and the tournaments follow the last of them.
constexpr int32_t kFirstLapColumn = 22;

MissionActivityData ReadStep(const TableRow& row) {
    return {
        .uType = row.UInt(1),
        .uLoopType = row.UInt(2),
        .vecWeekIdx = row.List(3),
        .uOpenWeekLimit = row.UInt(4),
        .uStep = row.UInt(5),
        .uMAConditionType = row.UInt(6),
        .uMAConditionId = row.UInt(7),
        .uMAConditionData = row.UInt(8),
        .idDroptableReward = row.UInt(9),
        .gtName = row.Text(10),
        .gtTitle = row.Text(11),
        .gtDesc = row.Text(12),
        .gtBar = row.Text(13),
    };
}

// Fills the scores from the top until the column runs out. Rules without a row keep the value they
// had, which is 0 after construction.
void ReadRuleScores(std::span<uint32_t> scores, const CsvReader& csv, int32_t column) {
    size_t rule = 0;
    for (const TableRow& row : RowsUntilEmpty(csv, column)) {
        // Tested before the write, so a surplus row is reported and reading ends there instead of
        // running past the array.
        if (rule == scores.size()) return row.Report(column, "a score without a rule");
        scores[rule++] = row.UInt(column);
    }
}

}  // namespace

// Both conditions must hold. In week 9 the index is 9 % 4 = 1, so the activity is open if its list
// contains 1 and its limit is at most 9. With an empty list it is never open.
bool MissionActivityData::isOpen(uint32_t serverOpenWeeks) const {
    return serverOpenWeeks >= uOpenWeekLimit && std::ranges::count(vecWeekIdx, serverOpenWeeks % kWeeksPerCycle) != 0;
}

bool MissionActivityConfig::LoadData(const TableSource& source) {
    const CsvReader csv = source.Open("cfg/m_mission_activity");
    for (const TableRow& row : csv.Records()) {
        _listData.push_back(ReadStep(row));
        if (row.IsFirst()) ReadSettings(csv);
    }
    // Steps are grouped after the list is complete, as further growth could move them.
    for (const MissionActivityData& step : _listData) _byType.Add(step.uType, step);
    return csv.isValid();
}

void MissionActivityConfig::ReadSettings(const CsvReader& csv) {
    ReadHonourPoints(csv);
    ReadDiceBoard(csv);
    // With 6 laps the dice board fills columns 22 to 27, so the tournaments start at 28 and the
    // supply lists take 39 to 41. This needs `vecDiceReward`, which ReadDiceBoard fills.
    const int32_t afterLaps = kFirstLapColumn + static_cast<int32_t>(vecDiceReward.size());
    ReadTournaments(csv, afterLaps);
    vecCampaignSupplyReward = ReadLoopRowEndZero(csv, afterLaps + 11);
    vecCampaignSupplyRewardUnlockMarketFlag = ReadLoopRowEndZero(csv, afterLaps + 12);
    vecCampaignSupplyValue = ReadLoopRowEndZero(csv, afterLaps + 13);
}

void MissionActivityConfig::ReadHonourPoints(const CsvReader& csv) {
    int32_t row = 1;
    // Each call moves one row down, so the order of the assignments below is the layout of the
    // column. Swapping two of them would swap their points.
    const auto next = [&] { return csv.Row(row++).UInt(15); };
    arrRaceActivityWin[eActivityTypePVP] = next();
    arrRaceActivityLose[eActivityTypePVP] = next();
    arrRaceActivityWin[eActivityTypeCampaign] = next();
    // The range includes its last tower. Adding a tower kind inside it pushes the expedition and
    // guild boss points one row further down.
    for (int32_t tower = eActivityTypeTower; tower <= eActivityTypeTowerGod; ++tower)
        arrRaceActivityWin[tower] = next();
    arrRaceActivityWin[eActivityTypeExpedition] = next();
    arrRaceActivityWin[eActivityTypeGuildBoss] = next();

    uPvpActivityWinScores = csv.Row(1).UInt(16);
    uPvpActivityLoseScores = csv.Row(2).UInt(16);
}

void MissionActivityConfig::ReadDiceBoard(const CsvReader& csv) {
    idDiceItem = csv.Row(1).UInt(17);
    uDiceDiamond = csv.Row(1).UInt(18);
    vecDiceLoopStep = ReadLoopRowEndZero(csv, 19);
    vecDiceLoopRewardDroptable = ReadLoopRowEndZero(csv, 20);
    vecDiceHeroItemLib = ReadLoopRowEndZero(csv, 21);

    // The code below calls back(), which is undefined for an empty list, so it relies on Fail not
    // returning.
    if (vecDiceLoopStep.empty()) csv.Row(1).Fail(19, "not a lap threshold");
    // The last threshold is also the number of laps. With 6 laps, column 28 right after the board
    // must exist too, so the table needs at least 29 columns. The sum is made in 64 bits so that a
    // huge threshold cannot wrap round and pass.
    if (int64_t{kFirstLapColumn} + vecDiceLoopStep.back() >= csv.getColCount(1)) {
        csv.Row(static_cast<int32_t>(vecDiceLoopStep.size())).Fail(19, "more laps than the table has columns for");
    }
    // Thresholds of 2, 4 and 6 give six laps, with one column of rewards for each lap rather than
    // for each threshold.
    for (uint32_t lap = 0; lap < vecDiceLoopStep.back(); ++lap)
        vecDiceReward.push_back(ReadLoopRowEndZero(csv, kFirstLapColumn + lap, '~'));
}

// Takes eleven columns counted from the given one, which is why the campaign supply begins at an
// offset of 11.
void MissionActivityConfig::ReadTournaments(const CsvReader& csv, int32_t first) {
    uTournamentDayHour = csv.Row(1).UInt(first);
    vecTournamentChestStepScores = ReadLoopRowEndZero(csv, first + 1);
    vecTournamentChestStepReward = ReadLoopRowEndZero(csv, first + 2);
    FillFromColumn(arrPersonTournamentRuleName, csv, first + 3, &TableRow::Text);
    ReadRuleScores(arrPersonTournamentScore, csv, first + 4);
    vecPersonTournamentRank = ReadLoopRowEndZero(csv, first + 5, '~');
    vecPersonTournamentRandRewardDroptable = ReadLoopRowEndZero(csv, first + 6);
    FillFromColumn(arrGuildTournamentRuleName, csv, first + 7, &TableRow::Text);
    ReadRuleScores(arrGuildTournamentScore, csv, first + 8);
    vecGuildTournamentRank = ReadLoopRowEndZero(csv, first + 9, '~');
    vecGuildTournamentRandRewardDroptable = ReadLoopRowEndZero(csv, first + 10);
}

// Step texts come first, then the rule names of the personal and the guild tournaments.
void MissionActivityConfig::WriteCfgText(CfgTextWriter& writer) const {
    for (const MissionActivityData& step : _listData) writer.Record(step.gtName, step.gtTitle, step.gtDesc, step.gtBar);
    writer.RecordAll(arrPersonTournamentRuleName);
    writer.RecordAll(arrGuildTournamentRuleName);
}

// Searches the type's group for the step's own number, so steps need not start at 0 or be in
// order.
const MissionActivityData* MissionActivityConfig::GetData(uint32_t type, uint32_t step) const {
    return _byType.First(type, [step](const MissionActivityData& row) { return row.uStep == step; });
}

}  // namespace tarnvale
