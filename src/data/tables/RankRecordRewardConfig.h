#pragma once

#include "data/IDataConfig.h"

namespace tarnvale {

/// A mark in a ranking that rewards the first players to reach it.
struct _stRankRecordReward {
    uint32_t _uIndex = 0;
    uint32_t _uMixData = 0;  ///< The threshold; for the power ranking in units of `uRankPowerUnit`.
    uint32_t _uRankMaxPlayers = 0;
    uint32_t _idRewardDroptable = 0;
    GameText _gtDesc;
    GameText _gtContinueBC;  ///< Broadcast when a further player reaches it.
    GameText _gtFirstBC;     ///< Broadcast when the first does.
};

/// The record rewards of the rankings ("cfg/m_rankreward").
class RankRecordRewardConfig : public IDataConfig {
public:
    bool LoadData(const TableSource& source) override;
    void WriteCfgText(CfgTextWriter& writer) const override;

    std::array<std::vector<_stRankRecordReward>, eRTRankMax> _listData;  ///< By `eRankType`.
    uint32_t uRankPowerUnit = 0;
};

}  // namespace tarnvale
