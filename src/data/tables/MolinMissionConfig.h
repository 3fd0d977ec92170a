#pragma once

#include "data/IDataConfig.h"

namespace tarnvale {

/// A mission that heroes are sent away on.
struct MolinMissionData {
    static constexpr uint32_t kAnyRace = 99;

    uint32_t id = 0;
    uint32_t uStar = 0;
    uint32_t idPool = 0;
    uint32_t uMissionTime = 0;  ///< Seconds.
    uint32_t uMolinAmount = 0;
    std::array<uint32_t, 3> arrRaceCondition{};
    std::array<uint32_t, 3> arrQualityCondition{};
    uint32_t idRewardDroptable = 0;
    GameText gtDesc;
};

/// The dispatch missions ("cfg/m_heromission").
class MolinMissionConfig : public IDataConfig {
public:
    bool LoadData(const TableSource& source) override;
    void WriteCfgText(CfgTextWriter& writer) const override;

    const MolinMissionData* GetData(uint32_t id) const { return _byId.Find(_listData, id); }

    std::vector<MolinMissionData> _listData;
    std::vector<uint32_t> listReflashCost;  ///< Further refreshes cost the last entry.
    float fQuickDiamondCostPerSecond = 0;

private:
    void ReadSettings(const CsvReader& csv);

    RowIndex _byId;
};

}  // namespace tarnvale
