#pragma once

#include "data/IDataConfig.h"

namespace tarnvale {

/// One level of a guild.
struct GuildLevelData {
    uint32_t uLevel = 0;
    uint32_t uUpgradeExpNeed = 0;
    float fABProductSpeedAddon = 0;
};

/// One level of a weekly guild boss.
struct GuildBossData {
    uint32_t idxWeek = 0;  ///< Week slot, from 1.
    uint32_t uLevel = 0;
    uint32_t uGuildLevelUnlockLimit = 0;
    uint32_t idBoss = 0;
    uint32_t uBossHp = 0;
    uint32_t idChallengeRewward = 0;
};

/// Guild levels and rules ("cfg/m_guild") and the guild bosses ("cfg/m_guildboss").
class GuildConfig : public IDataConfig {
public:
    bool LoadData(const TableSource& source) override;

    const GuildLevelData* GetLevelData(uint32_t level) const { return _byLevel.Find(_listData, level); }
    /// The boss of a week since the server opened; five take turns.
    const GuildBossData* GetBossData(uint32_t week, uint32_t level) const;

    std::vector<GuildLevelData> _listData;
    uint32_t uCreateDiamondCost = 0;
    uint32_t uCreateLevelLimit = 0;
    uint32_t uJoinLevelLimit = 0;
    uint32_t uJoinAcitivityLimitHours = 0;
    uint32_t uLeaderOfflineDaysMax = 0;
    uint32_t uNewLeaderAcitveDaysLimit = 0;
    uint32_t uImmolateTimesPerday = 0;
    uint32_t uImmolateExp = 0;
    std::vector<DataPairUint> vecImmolateCost;  ///< Item id and amount, by `_eGuildImmolateType`.
    std::vector<uint32_t> vecImmolateDroptable;
    uint32_t idMineTool = 0;
    uint32_t idMineDroptablePreview = 0;
    std::vector<uint32_t> vecMineLevelRewardDroptable;
    std::vector<GuildBossData> listBossData;
    uint32_t uBossPerdayChallengeTimes = 0;
    uint32_t uBossMaxLevel = 0;
    std::vector<DataPairUint> listBossWeekRewardRange;               ///< First and last rank.
    std::vector<std::vector<uint32_t>> arrBossWeekRewardEveryLevel;  ///< By boss level from 0, then by range.

private:
    void ReadRules(const CsvReader& csv);
    void ReadBossRules(const CsvReader& csv);

    RowIndex _byLevel;
    RowIndex _bossByWeekAndLevel;
};

}  // namespace tarnvale
