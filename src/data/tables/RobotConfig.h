#pragma once

#include <memory>

#include "data/IDataConfig.h"

namespace tarnvale {

struct _stRoleInfo;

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

    std::vector<std::shared_ptr<_stRoleInfo>> _listData;
    std::vector<_stRobotTeamFix> _listRobotTeamFix;  ///< In the order of `_listData`.
    float _fAIUseCardCommonCoolTime = 0;
    /// By `_eMolinSkillFuncType`, then by star - 1; the last column is for cards without stars.
    std::array<std::array<uint32_t, 4>, eSkillFuncMax> _arrAISkillBaseWidget{};
    int32_t _nSameCardOrGodBeginWidget = 0;
    int32_t _nSameCardOrGodWidget = 0;
    std::vector<_stAICardWidgetFixConditionData> _listAICardWidgetConditonFix;

private:
    void Add(std::shared_ptr<_stRoleInfo> robot, _stRobotTeamFix fix);
    void ReadCardWeights(const CsvReader& csv);

    RowIndex _byId;
};

}  // namespace tarnvale
