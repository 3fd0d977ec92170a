#pragma once

#include <memory>

#include "data/IDataConfig.h"

namespace tarnvale {

struct _stRoleInfo;

/// What the table says of a robot. Its role record is some kilobytes, so that is only built when it is asked for.
struct RobotData {
    struct Hero {
        uint16_t idMolin = 0;
        uint8_t ucStepLev = 1;
        uint16_t usLevel = 0;
    };

    /// Whether it may stand in for a player of its power.
    bool IsOpponent() const { return uLevel > 1 && uTeamPower != 0; }
    /// The same record on every call.
    std::shared_ptr<_stRoleInfo> Record() const;

    uint32_t idRole = 0;
    std::string szName;
    uint32_t uLevel = 0;
    uint32_t uFace = 0;
    uint32_t uPVPScore = 0;
    uint32_t uTeamPower = 0;
    std::array<Hero, 5> team;
    /// A clone has no place in the arena's ranking.
    bool isClone = false;
    mutable std::shared_ptr<_stRoleInfo> record;
};

/// How a robot's team is strengthened in a fight.
struct _stRobotTeamFix {
    uint32_t idRole = 0;
    float fHPFix = 1;
    float fAttackFix = 1;
    float fDefensceFix = 1;
    uint32_t idBornStatus = 0;
    std::vector<uint32_t> vecLevelData;  ///< The fight's special rule: its kind, then its parameters.
};

/// A correction of the card AI's weights.
struct _stAICardWidgetFixConditionData {
    _eAICardWidgetFixConditonType type{};
    float fConditionData = 0;
    uint32_t uFixTypeData = 0;  ///< Which cards it applies to.
    float fFixValue = 0;
};

/// The computer's opponents, as role records like those of real players, and the card AI's weights ("cfg/m_robot").
class RobotConfig : public IDataConfig {
public:
    bool LoadData(const TableSource& source) override;

    std::shared_ptr<_stRoleInfo> GetRobotData(uint32_t idRole) const;
    /// The pointer holds until the next `AddCloneData`.
    const _stRobotTeamFix* GetRobotTeamFixData(uint32_t idRole) const { return _byId.Find(_listRobotTeamFix, idRole); }
    /// A random robot from the narrowest band around the power that holds any.
    std::shared_ptr<_stRoleInfo> GetRobotDataNearPower(uint32_t power) const;
    /// Adds a copy of a robot under a new id, its multipliers scaled.
    std::shared_ptr<_stRoleInfo> AddCloneData(uint32_t idNew, uint32_t idRobot, float factor);

    std::vector<RobotData> _listData;
    std::vector<_stRobotTeamFix> _listRobotTeamFix;  ///< In the order of `_listData`.
    float _fAIUseCardCommonCoolTime = 0;
    /// By `_eMolinSkillFuncType`, then by star - 1; the last column is for cards without stars.
    std::array<std::array<uint32_t, 4>, eSkillFuncMax> _arrAISkillBaseWidget{};
    int32_t _nSameCardOrGodBeginWidget = 0;
    int32_t _nSameCardOrGodWidget = 0;
    std::vector<_stAICardWidgetFixConditionData> _listAICardWidgetConditonFix;

private:
    void Add(RobotData robot, _stRobotTeamFix fix);
    void ReadCardWeights(const CsvReader& csv);

    RowIndex _byId;
};

}  // namespace tarnvale
