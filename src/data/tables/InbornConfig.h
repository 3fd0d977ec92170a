#pragma once

#include "data/IDataConfig.h"

namespace tarnvale {

/// One level of a node of the talent tree.
struct InbornData {
    const RoleAttr* GetAttr() const { return _attr; }
    /// The icon, or a race emblem in place of a missing one.
    const Sprite* GetIcon() const;

    uint32_t uTreeType = 0;
    uint32_t uType = 0;
    uint32_t uLevel = 0;
    DataPairUint stUpgradeCost;                       ///< Money kind, amount.
    std::array<DataPairUint, 4> arrUpgradeCondition;  ///< Node and the level it needs; level 0 is no condition.
    uint32_t idAttr = 0;
    uint32_t idInStatus = 0;
    uint32_t idRune = 0;
    GameText gtName;
    GameText gtDesc;
    std::string _icon;
    const RoleAttr* _attr = nullptr;
};

/// The talent tree ("cfg/m_inborn").
class InbornConfig : public IDataConfig {
public:
    bool LoadData(const TableSource& source) override;
    void WriteCfgText(CfgTextWriter& writer) const override;
    void OnLoadingFinish(const TableSet& tables) override;

    const InbornData* GetData(uint32_t type, uint32_t level) const;

    std::vector<InbornData> _listData;
    uint32_t _uInbornRsetCostDiamond = 0;
    uint32_t _uInbornMaxLevel = 0;

private:
    RowIndex _byTypeAndLevel;
};

}  // namespace tarnvale
