/*
 * Loads the campaign table and works out where a map level stands among the chapters. LoadData
 * keeps one record per row and, on the first row, also reads the reward steps and chapters from
 * further columns of the same table. OnLoadingFinish then links the robot table that GetTargetInfo
 * needs. The chapter lookups expect the chapters' first levels in ascending order.
 */
#include "data/tables/CampaignLevelConfig.h"

#include "data/ColumnReader.h"
#include "data/TableSet.h"
#include "data/tables/RobotConfig.h"
#include "engine/base/Log.h"

namespace tarnvale {

namespace {

constexpr size_t kMaxRewardSteps = 1001;
constexpr size_t kMaxChapters = 101;

// Needs level >= begin and end > begin: the unsigned subtraction would wrap otherwise, and equal
// bounds would divide by zero.
float Progress(uint32_t level, uint32_t begin, uint32_t end) {
    return static_cast<float>(level - begin) / static_cast<float>(end - begin);
}

}  // namespace

std::shared_ptr<_stRoleInfo> CampaignLevelData::GetTargetInfo() const {
    return robots ? robots->GetRobotData(idRobot) : nullptr;
}

bool CampaignLevelConfig::LoadData(const TableSource& source) {
    const CsvReader csv = source.Open("cfg/m_levelconfig");
    for (const TableRow& row : csv.Records()) {
        const CampaignLevelData level{
            .idLevel = row.UInt(0),
            .idCampaignScene = row.UInt(1),
            .idRobot = row.UInt(2),
            .idRewardDroptable = row.UInt(3),
        };
        _byLevel.Append(_listData, level.idLevel, level);
        _uMaxLevel = std::max(_uMaxLevel, level.idLevel);
        if (row.IsFirst()) ReadSettings(csv);
    }
    return csv.isValid();
}

void CampaignLevelConfig::ReadSettings(const CsvReader& csv) {
    for (const TableRow& row : RowsUntilBlank(csv, 5, kMaxRewardSteps)) {
        // Both lists grow in the same pass, so a step and its flag share an index.
        _listCampaignLevelRewaard.push_back(row.ColumnPair(5));
        _listCampaignLevelRewardGoodFlag.push_back(row.UInt(7));
    }
    if (_listCampaignLevelRewaard.size() == kMaxRewardSteps) Log::Error("MUST CHECK!");

    for (const TableRow& row : RowsUntilBlank(csv, 8, kMaxChapters))
        _listNewChapterRewaard.push_back(row.ColumnPair(8));
    if (_listNewChapterRewaard.size() == kMaxChapters) Log::Error("MUST CHECK2!");
}

void CampaignLevelConfig::OnLoadingFinish(const TableSet& tables) {
    for (CampaignLevelData& level : _listData) level.robots = tables.GetRobotConfig();
}

uint32_t CampaignLevelConfig::GetChapterIndex(uint32_t mapLevel) const {
    uint32_t reached = 0;
    // Runs to the end so that the last chapter begun wins: with first levels 1, 11 and 31, level
    // 15 gives 1. With no chapter begun the result stays 0.
    for (uint32_t chapter = 0; chapter < _listNewChapterRewaard.size(); ++chapter) {
        if (_listNewChapterRewaard[chapter].uKey1 <= mapLevel) reached = chapter;
    }
    return reached;
}

float CampaignLevelConfig::GetChapterPercent(uint32_t mapLevel) const {
    if (_listNewChapterRewaard.empty()) return 0;
    uint32_t previous = 0;
    for (const DataPairUint& chapter : _listNewChapterRewaard) {
        // Earlier passes ensure mapLevel >= previous. Level 16 between first levels 11 and 31
        // gives 5 / 20 = 0.25.
        if (mapLevel < chapter.uKey1) return Progress(mapLevel, previous, chapter.uKey1);
        previous = chapter.uKey1;
    }
    // No chapter follows the last one, so the highest level closes it; the comparison keeps the
    // divisor above zero.
    return previous >= _uMaxLevel ? 1 : Progress(mapLevel, previous, _uMaxLevel);
}

}  // namespace tarnvale
