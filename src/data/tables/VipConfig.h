#pragma once

#include "data/IDataConfig.h"

namespace tarnvale {

/// The perks of a VIP level.
struct VipData {
    uint32_t _uLevel = 0;
    uint32_t _uPointsNeed = 0;
    float _fIdleAddon = 0;
    float _fDayMissionPasscardAddon = 0;
    float _fWeekMissionPasscardAddon = 0;
    uint32_t _uBackpackSlotsAddon = 0;
    uint32_t _uPvpFreeTimes = 0;
    uint32_t uPerdayQuickIdleTimes = 0;
    uint32_t _uFightingSpeed = 0;  ///< Battles play at speeds up to this + 2.
    uint32_t _uIdleTimeAddonMin = 0;
    uint32_t _uPVPSkipBattle = 0;
    uint32_t _uShopReflashPerdayLimitTimes = 0;
    uint32_t _uHeroPackageSize = 0;
    uint32_t _idRewardPackage = 0;
    GameText _gtDesc;
};

/// The VIP levels ("cfg/m_vip").
class VipConfig : public IDataConfig {
public:
    bool LoadData(const TableSource& source) override;
    void WriteCfgText(CfgTextWriter& writer) const override;

    const VipData* GetVipData(uint32_t level) const { return _byLevel.Find(_listData, level); }

    std::vector<VipData> _listData;
    std::vector<uint32_t> _listContinueRewardPoint;  ///< VIP points for each consecutive login day.

private:
    RowIndex _byLevel;
};

}  // namespace tarnvale
