#include "data/tables/RobotConfig.h"

#include "core/base/GobalFun.h"
#include "data/ColumnReader.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "net/wire/PlayerRecords.h"

namespace tarnvale {

namespace {

constexpr uint8_t kMaxHeroStep = 15;
/// The power band widens by a tenth this many times.
constexpr int kPowerPasses = 7;

/// Gives the robot's next hero its place in every team.
void AddHero(_stRoleInfo& robot, uint16_t idMolin, uint8_t step, uint16_t level) {
    const size_t slot = robot.listMolin.size();
    const auto hero = _stMolinInfo::NewInfo();
    hero->id = slot + 1;
    hero->idMolin = idMolin;
    hero->ucStepLev = step;
    hero->usLevel = level;
    robot.listMolin.push_back(hero);
    robot.arrPVPTeamInfo[slot] = *hero;
    for (auto& team : robot.arrPeakArenaTeamInfo) team[slot] = *hero;
}

uint8_t ReadHeroStep(const TableRow& row, int32_t column) {
    const uint8_t step = row.Byte(column);
    if (step > kMaxHeroStep) Log::Error("ROBOT ERROR{0}", row.UInt(0));
    return std::clamp<uint8_t>(step, 1, kMaxHeroStep);
}

std::shared_ptr<_stRoleInfo> ReadRobot(const TableRow& row) {
    auto robot = std::make_shared<_stRoleInfo>();
    robot->idRole = row.UInt(0);
    robot->usPVPRank = robot->usPVPRankMax = static_cast<uint16_t>(row.UInt(0));
    robot->szName = row.String(1);
    robot->uLevel = row.UInt(2);
    robot->uFace = row.UInt(3);
    robot->uPVPScore = robot->uPVPScoreMax = row.UInt(4);
    robot->uTeamPower = row.UInt(5);
    robot->uCampaignLevel = 1;
    for (int32_t column = 6; robot->listMolin.size() < robot->arrPVPTeamInfo.size(); column += 3) {
        AddHero(*robot, row.UShort(column), ReadHeroStep(row, column + 1), row.UShort(column + 2));
    }
    return robot;
}

_stRobotTeamFix ReadFix(const TableRow& row) {
    return {
        .idRole = row.UInt(0),
        .fHPFix = row.PerMyriad(21) + 1,
        .fAttackFix = row.PerMyriad(22) + 1,
        .fDefensceFix = row.PerMyriad(23) + 1,
        .idBornStatus = row.UInt(24),
        .vecLevelData = row.PartCount(25) > 1 ? row.List(25) : std::vector<uint32_t>(),
    };
}

bool IsOpponent(const _stRoleInfo& robot) {
    return robot.uLevel > 1 && robot.uTeamPower != 0;
}

}  // namespace

bool RobotConfig::LoadData(const TableSource& source) {
    const CsvReader csv = source.Open("cfg/m_robot");
    for (const TableRow& row : csv.Records()) {
        const std::shared_ptr<_stRoleInfo> robot = ReadRobot(row);
        Add(robot, ReadFix(row));
        if (row.IsFirst()) ReadCardWeights(csv);
    }
    return csv.isValid();
}

void RobotConfig::Add(std::shared_ptr<_stRoleInfo> robot, _stRobotTeamFix fix) {
    _byId.Add(fix.idRole, _listData.size());
    _listData.push_back(std::move(robot));
    _listRobotTeamFix.push_back(std::move(fix));
}

void RobotConfig::ReadCardWeights(const CsvReader& csv) {
    const TableRow first = csv.Row(1);
    _fAIUseCardCommonCoolTime = first.Float(26);
    for (int32_t function = 0; function < eSkillFuncMax; ++function)
        _arrAISkillBaseWidget[function] = csv.Row(function + 1).UInts<4>(27);
    _nSameCardOrGodBeginWidget = first.Int(31);
    _nSameCardOrGodWidget = first.Int(32);
    const int32_t corrections = first.Int(33);
    for (int32_t number = 1; number <= corrections; ++number) {
        const TableRow row = csv.Row(number);
        _listAICardWidgetConditonFix.push_back({
            .type = static_cast<_eAICardWidgetFixConditonType>(row.Int(34)),
            .fConditionData = row.Float(35),
            .uFixTypeData = row.UInt(36),
            .fFixValue = static_cast<float>(row.UInt(37)),
        });
    }
}

std::shared_ptr<_stRoleInfo> RobotConfig::GetRobotData(uint32_t idRole) const {
    const auto* robot = _byId.Find(_listData, idRole);
    return robot ? *robot : nullptr;
}

std::shared_ptr<_stRoleInfo> RobotConfig::GetRobotDataNearPower(uint32_t power) const {
    for (int pass = 1; pass <= kPowerPasses; ++pass) {
        // The bands are defined in single precision; keep the order.
        const float share = 1.0f - 0.1f * static_cast<float>(pass);
        const uint32_t low = FloatToUInt(share * static_cast<float>(power));
        const uint32_t high = FloatToUInt(static_cast<float>(power) / share);
        std::vector<std::shared_ptr<_stRoleInfo>> candidates;
        for (const auto& robot : _listData) {
            if (IsOpponent(*robot) && robot->uTeamPower >= low && robot->uTeamPower <= high)
                candidates.push_back(robot);
        }
        // The upper bound is excluded, so of several candidates the last is never picked.
        if (!candidates.empty()) return candidates[GobalFun::GetRandom(0, static_cast<int32_t>(candidates.size()) - 1)];
    }
    const auto* fallback = FirstRow(_listData, [](const auto& robot) { return IsOpponent(*robot); });
    return fallback ? *fallback : nullptr;
}

std::shared_ptr<_stRoleInfo> RobotConfig::AddCloneData(uint32_t idNew, uint32_t idRobot, float factor) {
    const std::shared_ptr<_stRoleInfo> original = GetRobotData(idRobot);
    if (!original) return nullptr;

    auto clone = std::make_shared<_stRoleInfo>();
    clone->idRole = idNew;
    clone->szName = original->szName;
    clone->uLevel = original->uLevel;
    clone->uFace = original->uFace;
    clone->uPVPScore = original->uPVPScore;
    clone->uTeamPower = original->uTeamPower;
    clone->uCampaignLevel = 1;
    for (const _stMolinInfo& hero : original->arrPVPTeamInfo)
        AddHero(*clone, hero.idMolin, hero.ucStepLev, hero.usLevel);

    const _stRobotTeamFix& fix = *GetRobotTeamFixData(idRobot);
    Add(clone, {
                   .idRole = idNew,
                   .fHPFix = fix.fHPFix * factor,
                   .fAttackFix = fix.fAttackFix * factor,
                   .fDefensceFix = fix.fDefensceFix * factor,
                   .idBornStatus = fix.idBornStatus,
               });
    return clone;
}

}  // namespace tarnvale
