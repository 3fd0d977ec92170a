/*
 * Reads the achievements and finds them by type. Rows are appended without clearing, so LoadData
 * expects a new object, which TableSet gives it for each load.
 */
#include "data/tables/AchievementDataConfig.h"

#include "data/ColumnReader.h"
#include "engine/assets/Sprite.h"

namespace tarnvale {

namespace {

// With 50 steps the targets take columns 5 to 54 and the rewards 55 to 104, which puts the icon at
// 105. Changing kSteps moves these columns.
AchievementData ReadAchievement(const TableRow& row) {
    return {
        ._id = row.UInt(0),
        ._uType = row.UInt(1),
        ._uGuideScore = row.UInt(2),
        .gtName = row.Text(3),
        .gtDesc = row.Text(4),
        ._arrData = row.UInts<AchievementData::kSteps>(5),
        ._arrReward = row.UInts<AchievementData::kSteps>(55),
        ._icon = row.String(105),
    };
}

}  // namespace

const Sprite* AchievementData::GetIcon() const {
    return LoadSprite(_icon);
}

bool AchievementDataConfig::LoadData(const TableSource& source) {
    const CsvReader csv = source.Open("cfg/m_achievement");
    // The index key is the type in column 1, not the id in column 0; GetData expects the same.
    for (const TableRow& row : csv.Records()) _byType.Append(_listData, row.UInt(1), ReadAchievement(row));
    return csv.isValid();
}

void AchievementDataConfig::WriteCfgText(CfgTextWriter& writer) const {
    for (const AchievementData& achievement : _listData) writer.Record(achievement.gtName, achievement.gtDesc);
}

}  // namespace tarnvale
