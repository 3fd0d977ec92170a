#pragma once

#include <memory>

#include "data/IDataConfig.h"

namespace tarnvale {

class RobotConfig;
struct _stRoleInfo;

/// One level of the campaign.
struct CampaignLevelData {
    /// The opponent's role record; null when the robot table lacks it.
    std::shared_ptr<_stRoleInfo> GetTargetInfo() const;

    uint32_t idLevel = 0;
    uint32_t idCampaignScene = 0;
    uint32_t idRobot = 0;
    uint32_t idRewardDroptable = 0;
    const RobotConfig* robots = nullptr;
};

/// The campaign's levels, reward steps and chapters ("cfg/m_levelconfig").
class CampaignLevelConfig : public IDataConfig {
public:
    bool LoadData(const TableSource& source) override;
    void OnLoadingFinish(const TableSet& tables) override;

    const CampaignLevelData* GetLevelData(uint32_t level) const { return _byLevel.Find(_listData, level); }
    uint32_t GetChapterIndex(uint32_t mapLevel) const;
    /// How far the level lies through its chapter, from 0 to 1.
    float GetChapterPercent(uint32_t mapLevel) const;

    std::vector<CampaignLevelData> _listData;
    std::vector<DataPairUint> _listCampaignLevelRewaard;     ///< Level to reach, drop table.
    std::vector<uint32_t> _listCampaignLevelRewardGoodFlag;  ///< Not 0 for a featured step.
    std::vector<DataPairUint> _listNewChapterRewaard;        ///< The chapter's first level comes first.
    uint32_t _uMaxLevel = 0;

private:
    void ReadSettings(const CsvReader& csv);

    RowIndex _byLevel;
};

}  // namespace tarnvale
