#pragma once

#include "data/IDataConfig.h"

namespace tarnvale {

/// A daily, weekly, trial or main-line mission.
struct MissionData {
    const std::string& getName() const { return gtName.GetText(); }
    /// The name again: the world screen's mission label has no room for more.
    const std::string& getDesc() const { return gtName.GetText(); }

    uint32_t _id = 0;
    uint32_t _eMainType = 0;  ///< An `_eMissionMainType`, or the position in a main-line chain.
    uint32_t _type = 0;       ///< The goal, in the enumeration of its main type.
    uint32_t _uMapLevelLimit = 0;
    uint32_t _uLoginDaysLimit = 0;
    uint32_t uUnlockEffectFlag = 0;  ///< 1: held back until `_uLoginDaysLimit`.
    uint32_t uGuideScores = 0;
    GameText gtName;
    GameText gtDesc;
    GameText gtType;
    GameText gtDescAfter;
    GameText gtTip;
    GameText gtCond;
    uint32_t _data = 0;     ///< The goal's parameter.
    uint32_t _tagData = 0;  ///< The goal's target value.
    uint32_t _idDroptable = 0;
    uint32_t _uScore = 0;
};

/// The missions and their score rewards ("cfg/m_mission").
class MissionDataConfig : public IDataConfig {
public:
    /// The first positions of the two main-line chains.
    static constexpr uint32_t kMainLineBegin = 1000;
    static constexpr uint32_t kExtraLineBegin = 2000;

    bool LoadData(const TableSource& source) override;
    void WriteCfgText(CfgTextWriter& writer) const override;

    const MissionData* GetMissionData(uint32_t id) const { return _byId.Find(_listData, id); }
    uint32_t GetMissionAmount(uint32_t mainType) const { return _byMainType.Count(mainType); }
    const MissionData* GetMissionDataByIndex(uint32_t mainType, size_t index) const {
        return _byMainType.At(mainType, index);
    }
    const MissionData* GetMissionDataByType(uint32_t mainType, uint32_t type) const;
    const MissionData* GetLordTrialMissionDataByType(uint32_t type) const {
        return GetMissionDataByType(eMMTLordTrial, type);
    }
    const MissionData* GetLineMissionData(uint32_t position) const { return _byMainType.At(position, 0); }
    /// The length of a chain (`_eLineMissionType`), up to its first gap.
    uint32_t GetLineMissionDataAmount(uint32_t chain) const;

    std::vector<MissionData> _listData;
    std::array<std::vector<uint32_t>, 2> _arrListScoreStep;  ///< Daily, weekly.
    std::array<std::vector<uint32_t>, 2> _arrListScoreStepRewardDroptable;
    std::vector<uint32_t> listLoginDaysLuxuryRewardDroptable;
    uint32_t uCastleMassMissionDayLimit = 0;
    std::vector<uint32_t> listCastleMassMissionConditionData;
    std::vector<uint32_t> listCastleMassMissionRewardDroptbale;
    uint32_t uLordTrialMissionDayLimit = 0;
    std::vector<uint32_t> _listLordTrialScoreStep;
    std::vector<uint32_t> _listLordTrialScoreStepRewardDroptable;

private:
    void ReadSettings(const CsvReader& csv);

    RowIndex _byId;
    RowGroups<MissionData> _byMainType;
};

}  // namespace tarnvale
