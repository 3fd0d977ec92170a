#pragma once

#include "data/IDataConfig.h"

namespace tarnvale {

/// Idle income and the quick-idle offers ("cfg/m_idle"). Entry k of an income list belongs to campaign level k + 1.
class IdleConfig : public IDataConfig {
public:
    bool LoadData(const TableSource& source) override;

    std::vector<float> listIdleCoinPerMinEveryMapLevels;
    std::vector<float> listIdleEssencePerMinEveryMapLevels;
    std::vector<float> listIdleExpPerMinEveryMapLevels;
    std::vector<float> listIdleBlackCoinPerHourEveryMapLevels;
    uint32_t uIdleOfflineBaseMinutes = 0;
    uint32_t uQuickIdleResetTime = 0;
    std::vector<uint32_t> vecQuickIdleCostDiamond;
    std::vector<uint32_t> vecQuickIdleMinutes;

private:
    void ReadSettings(const CsvReader& csv);
};

}  // namespace tarnvale
