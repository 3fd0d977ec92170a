#pragma once

#include "data/IDataConfig.h"

namespace tarnvale {

/// One strengthen level of equipment of one quality.
struct StrengthenData {
    uint32_t uEquipmentQuality = 0;
    uint32_t uStrengthenLev = 0;
    uint32_t uBeMaterialExp = 0;
    uint32_t uStrengthenExpNeed = 0;  ///< 0: the level cannot be passed.
    uint32_t uNewAttrFlag = 0;
    KXFloat fAttrAddon;
};

/// Strengthening equipment ("cfg/m_strengthen").
class StrengthenConfig : public IDataConfig {
public:
    bool LoadData(const TableSource& source) override;

    const StrengthenData* GetStrengthenData(uint32_t quality, uint32_t level) const;
    /// The experience such a piece gives when fed to another.
    uint32_t QueryMaterialExpValue(uint32_t quality, uint32_t level) const;
    /// The level that an experience total has reached.
    uint32_t GetStrengthenLevel(uint32_t quality, uint32_t experience) const;

    std::vector<StrengthenData> _listData;
    float _fBlackCoinExp = 0;

private:
    RowIndex _byQualityAndLevel;
};

}  // namespace tarnvale
