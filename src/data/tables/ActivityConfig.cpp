/*
 * Reads one sheet that holds two things side by side: a row for each activity level, and arena and
 * expedition settings in the columns from 24 on. LoadData first collects the rows, then groups
 * them by activity and by activity with level. GetData searches the second grouping for a row open
 * on a given weekday, and the arena steps are answered from the settings lists.
 */
#include "data/tables/ActivityConfig.h"

#include "data/ColumnReader.h"
#include "data/TableIcons.h"
#include "engine/assets/Sprite.h"

namespace tarnvale {

namespace {

constexpr uint32_t kDaysPerWeek = 7;

/// The columns run from Monday to Sunday, the bits from Sunday.
uint32_t ReadWeekdays(const TableRow& row, int32_t mondayColumn) {
    uint32_t bits = 0;
    for (uint32_t day = 0; day < kDaysPerWeek; ++day) {
        // Monday is day 0 and sets bit 1, Saturday is day 5 and sets bit 6, and Sunday is day 6,
        // where 7 % 7 gives bit 0. The remainder is taken before the shift.
        if (row.Flag(mondayColumn + day)) bits |= 1u << (day + 1) % kDaysPerWeek;
    }
    return bits;
}

ActivityData ReadActivity(const TableRow& row) {
    return {
        .uUIType = row.UInt(1),
        .eActivityType = row.UInt(2),
        .uLevel = row.UInt(3),
        .uOpenPlayerLevelCondition = row.UInt(4),
        .uOpenCampgainLevelCondition = row.UInt(5),
        .uJoinHeroLevelLimit = row.UInt(6),
        .uPerdayLimitTimes = row.UInt(7),
        .idTeamOrPowerPercent = row.UInt(8),
        .idDroptable = row.UInt(9),
        .idSweepDroptable = row.UInt(10),
        .uWeekLoop = row.UInt(11),
        .uWeekOpenBits = ReadWeekdays(row, 12),
        .szIcon = row.String(19),
        .gtTitle = row.Text(20),
        .gtOpenTimeDesc = row.Text(21),
        .gtLevelInfo = row.Text(22),
        .gtHardLevelTip = row.Text(23),
    };
}

}  // namespace

const Sprite* ActivityData::GetIcon() const {
    return LoadSprite(szIcon);
}

const Sprite* ActivityData::GetBG() const {
    return LoadSprite(eActivityType == eActivityTypeGem ? "icon/Level_18_0_" : "icon/Level_1_0_");
}

bool ActivityConfig::LoadData(const TableSource& source) {
    const CsvReader csv = source.Open("cfg/m_activity");
    for (const TableRow& row : csv.Records()) {
        listActivityData.push_back(ReadActivity(row));
        // The settings are read once, along with the first record; a sheet without records leaves
        // them at their defaults.
        if (row.IsFirst()) ReadSettings(csv);
    }
    // The groups refer to rows inside listActivityData, so they are built only when the list has
    // stopped growing. Adding rows later could move them and leave the groups and the tower list
    // dangling.
    for (const ActivityData& level : listActivityData) {
        _byActivity.Add(level.eActivityType, level);
        _byLevel.Add(RowIndex::Key(level.eActivityType, level.uLevel), level);
    }
    listTowerAcitivtyDataFilter = _byActivity.All(eActivityTypeTower);
    return csv.isValid();
}

void ActivityConfig::ReadSettings(const CsvReader& csv) {
    const TableRow first = csv.Row(1);
    uExpeditionPercent = first.UInt(24);
    idExpeditionChestDroptableBeginId = first.UInt(25);
    idPvpWinDroptable = first.UInt(26);
    idPvpLoseDroptable = first.UInt(27);
    // The three lists run in parallel: one index gives a rank range and its two rewards. A range
    // cell such as "4~10" means ranks 4 to 10.
    for (const TableRow& row : RowsUntilEmpty(csv, 28)) {
        vecRankRewardRange.push_back(row.StrictPair(28, '~'));
        vecRankRewardDroptable.push_back(row.UInt(29));
        vecRankSeasonRewardDroptable.push_back(row.UInt(30));
    }
    vecPvpTicketCostDiamond = ReadLoopRowEndZero(csv, 31);
    _listPvpStepScore = ReadLoopRowEndZero(csv, 32);
    _listPvpStepRewardDroptable = ReadLoopRowEndZero(csv, 33);
    // The number of scores sets how many names and icons are read, so the scores must come first.
    _listPvpStepName = ReadColumn(csv, 34, _listPvpStepScore.size(), &TableRow::Text);
    _listPvpStepIcon = ReadColumn(csv, 35, _listPvpStepScore.size(), &TableRow::String);
    uForbiddenLanTicketNeed = first.UInt(38);
}

void ActivityConfig::WriteCfgText(CfgTextWriter& writer) const {
    for (const ActivityData& level : listActivityData)
        writer.Record(level.gtTitle, level.gtOpenTimeDesc, level.gtLevelInfo, level.gtHardLevelTip);
    writer.RecordAll(_listPvpStepName);
}

const ActivityData* ActivityConfig::GetData(uint32_t activity, uint32_t level, uint32_t weekday) const {
    return _byLevel.First(RowIndex::Key(activity, level), [weekday](const ActivityData& row) {
        // The range test comes before the shift, so a weekday above 7 matches nothing and does not
        // shift too far. Wednesday, 3, tests the mask 8.
        return weekday == kAnyWeekday || (weekday < kDaysPerWeek && (row.uWeekOpenBits & 1u << weekday) != 0);
    });
}

int32_t ActivityConfig::GetPvpStep(uint32_t score) const {
    // Searches from the top, so scores must ascend: with 0, 100 and 300, a score of 250 fails at
    // step 2 and gives step 1. Step 0 is not tested, so lower scores and an empty list give 0. The
    // cast before the subtraction turns an empty list into -1 instead of a huge number.
    for (int32_t step = static_cast<int32_t>(_listPvpStepScore.size()) - 1; step > 0; --step) {
        if (_listPvpStepScore[step] <= score) return step;
    }
    return 0;
}

const Sprite* ActivityConfig::GetPvpStepIcon(size_t step) const {
    // A step beyond the list gives null without a log entry; a missing image is logged.
    return step < _listPvpStepIcon.size() ? IconOrLog(_listPvpStepIcon[step]) : nullptr;
}

}  // namespace tarnvale
