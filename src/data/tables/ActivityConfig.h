#pragma once

#include "data/IDataConfig.h"

namespace tarnvale {

/// One level of a fight activity.
struct ActivityData {
    static constexpr uint32_t kEveryWeek = 4;

    const Sprite* GetIcon() const;
    const Sprite* GetBG() const;

    uint32_t uUIType = 0;
    uint32_t eActivityType = 0;
    uint32_t uLevel = 0;
    uint32_t uOpenPlayerLevelCondition = 0;
    uint32_t uOpenCampgainLevelCondition = 0;
    uint32_t uJoinHeroLevelLimit = 0;
    uint32_t uPerdayLimitTimes = 0;
    uint32_t idTeamOrPowerPercent = 0;
    uint32_t idDroptable = 0;
    uint32_t idSweepDroptable = 0;
    uint32_t uWeekLoop = 0;      ///< The week of the four-week cycle in which it opens, or `kEveryWeek`.
    uint32_t uWeekOpenBits = 0;  ///< Open weekdays; Sunday is bit 0.
    std::string szIcon;
    GameText gtTitle;
    GameText gtOpenTimeDesc;
    GameText gtLevelInfo;
    GameText gtHardLevelTip;
};

/// The levels of the fight activities, and the arena's rewards and steps ("cfg/m_activity").
class ActivityConfig : public IDataConfig {
public:
    static constexpr uint32_t kAnyWeekday = 7;

    bool LoadData(const TableSource& source) override;
    void WriteCfgText(CfgTextWriter& writer) const override;

    /// The first row of that level that is open on the weekday (Sunday is 0).
    const ActivityData* GetData(uint32_t activity, uint32_t level, uint32_t weekday = kAnyWeekday) const;
    uint32_t GetDataAmount(uint32_t activity) const { return _byActivity.Count(activity); }
    /// The arena step that a score has reached.
    int32_t GetPvpStep(uint32_t score) const;
    const Sprite* GetPvpStepIcon(size_t step) const;

    std::vector<ActivityData> listActivityData;
    std::vector<const ActivityData*> listTowerAcitivtyDataFilter;
    uint32_t uExpeditionPercent = 0;
    uint32_t idExpeditionChestDroptableBeginId = 0;
    uint32_t idPvpWinDroptable = 0;
    uint32_t idPvpLoseDroptable = 0;
    std::vector<DataPairUint> vecRankRewardRange;  ///< First and last rank.
    std::vector<uint32_t> vecRankRewardDroptable;
    std::vector<uint32_t> vecRankSeasonRewardDroptable;
    std::vector<uint32_t> vecPvpTicketCostDiamond;
    std::vector<uint32_t> _listPvpStepScore;
    std::vector<uint32_t> _listPvpStepRewardDroptable;
    std::vector<GameText> _listPvpStepName;
    std::vector<std::string> _listPvpStepIcon;
    uint32_t uWorldBossHP = 0;             ///< No column sets it.
    float fWorldBossDeadAddonPercent = 0;  ///< No column sets it.
    uint32_t uForbiddenLanTicketNeed = 0;

private:
    void ReadSettings(const CsvReader& csv);

    RowGroups<ActivityData> _byActivity;
    RowGroups<ActivityData> _byLevel;
};

}  // namespace tarnvale
