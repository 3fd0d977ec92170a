/*
 * Loads the robots with their combat corrections and the AI's card weights, and turns robots into
 * player records on demand. Add keeps the robot list and the correction list parallel, so one
 * index fits both. Record builds a player record on first use and hands out the same shared object
 * afterwards. The lookups by id and by power end in Record, and so does the making of a clone.
 */
#include "data/tables/RobotConfig.h"

#include "core/base/GobalFun.h"
#include "data/ColumnReader.h"
#include "data/DataManager.h"
#include "data/GameText.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "net/wire/PlayerRecords.h"

namespace tarnvale {

namespace {

constexpr uint8_t kMaxHeroStep = 15;
/// The power band widens by a tenth this many times.
constexpr int kPowerPasses = 7;

/// Gives the robot's next hero its place in every team.
void AddHero(_stRoleInfo& robot, const RobotData::Hero& member) {
    // Taken before the hero is added, so the third hero gets slot 2 and id 3. The list and the
    // teams share one object, and the team arrays need at least as many places as the robot has
    // heroes.
    const size_t slot = robot.listMolin.size();
    const auto hero = _stMolinInfo::NewInfo();
    hero->id = slot + 1;
    hero->idMolin = member.idMolin;
    hero->ucStepLev = member.ucStepLev;
    hero->usLevel = member.usLevel;
    robot.listMolin.push_back(hero);
    robot.arrPVPTeamInfo[slot] = hero;
    for (auto& team : robot.arrPeakArenaTeamInfo) team[slot] = hero;
}

/// The table's names are written in the language of the texts' display slot, the one the platform bridge asks for.
std::string ReadRobotName(const TableRow& row) {
    return Tables()->GetLanguageCode() == GameText::kDisplaySlot ? row.String(1) : "ROBOT";
}

uint8_t ReadHeroStep(const TableRow& row, int32_t column) {
    const uint8_t step = row.Byte(column);
    // A step of 17 is logged and becomes 15; a 0 is raised to 1 without a message.
    if (step > kMaxHeroStep) Log::Error("ROBOT ERROR{0}", row.UInt(0));
    return std::clamp<uint8_t>(step, 1, kMaxHeroStep);
}

RobotData ReadRobot(const TableRow& row) {
    RobotData robot{
        .idRole = row.UInt(0),
        .szName = ReadRobotName(row),
        .uLevel = row.UInt(2),
        .uFace = row.UInt(3),
        .uPVPScore = row.UInt(4),
        .uTeamPower = row.UInt(5),
    };
    int32_t column = 6;
    // Id, step and level take three columns per hero: 6 to 8, then 9 to 11. The corrections begin
    // at 21, which leaves room for five heroes.
    for (RobotData::Hero& hero : robot.team) {
        hero = {row.UShort(column), ReadHeroStep(row, column + 1), row.UShort(column + 2)};
        column += 3;
    }
    return robot;
}

// The table holds deviations, so a cell of 0 becomes the factor 1. Level data needs at least two
// parts; a single value gives an empty list.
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

}  // namespace

std::shared_ptr<_stRoleInfo> RobotData::Record() const {
    if (record) return record;
    record = std::make_shared<_stRoleInfo>();
    record->idRole = idRole;
    record->szName = szName;
    record->uLevel = uLevel;
    record->uFace = uFace;
    record->uPVPScore = uPVPScore;
    record->uTeamPower = uTeamPower;
    record->uCampaignLevel = 1;
    // A robot from the table ranks by its id, which must fit 16 bits for the rank to match. A
    // clone keeps the default rank and best score.
    if (!isClone) {
        record->usPVPRank = record->usPVPRankMax = static_cast<uint16_t>(idRole);
        record->uPVPScoreMax = uPVPScore;
    }
    for (const Hero& member : team) AddHero(*record, member);
    return record;
}

bool RobotConfig::LoadData(const TableSource& source) {
    const CsvReader csv = source.Open("cfg/m_robot");
    for (const TableRow& row : csv.Records()) {
        RobotData robot = ReadRobot(row);
        Add(std::move(robot), ReadFix(row));
        if (row.IsFirst()) ReadCardWeights(csv);
    }
    return csv.isValid();
}

void RobotConfig::Add(RobotData robot, _stRobotTeamFix fix) {
    // The size before the push is the new robot's index in both lists. Pushing can move the
    // elements, so do not keep pointers into the lists across this call.
    _byId.Add(fix.idRole, _listData.size());
    _listData.push_back(std::move(robot));
    _listRobotTeamFix.push_back(std::move(fix));
}

void RobotConfig::ReadCardWeights(const CsvReader& csv) {
    const TableRow first = csv.Row(1);
    _fAIUseCardCommonCoolTime = first.Float(26);
    // Function 0 has its four weights in row 1, columns 27 to 30.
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
    const RobotData* robot = _byId.Find(_listData, idRole);
    return robot ? robot->Record() : nullptr;
}

std::shared_ptr<_stRoleInfo> RobotConfig::GetRobotDataNearPower(uint32_t power) const {
    // For a power of 1000 the first band is about 900 to 1111, the second 800 to 1250 and the last
    // 300 to 3333. A tenth pass would bring the share to about 0 and spoil the division.
    for (int pass = 1; pass <= kPowerPasses; ++pass) {
        // The bands are defined in single precision; keep the order.
        const float share = 1.0f - 0.1f * static_cast<float>(pass);
        const uint32_t low = FloatToUInt(share * static_cast<float>(power));
        const uint32_t high = FloatToUInt(static_cast<float>(power) / share);
        std::vector<const RobotData*> candidates;
        for (const RobotData& robot : _listData) {
            if (robot.IsOpponent() && robot.uTeamPower >= low && robot.uTeamPower <= high) candidates.push_back(&robot);
        }
        if (candidates.empty()) continue;
        // The upper bound is excluded, so of several candidates the last is never picked.
        return candidates[GobalFun::GetRandom(0, static_cast<int32_t>(candidates.size()) - 1)]->Record();
    }
    // With no match in the widest band, the first opponent serves whatever its power; without
    // opponents the result is null.
    const RobotData* fallback = FirstRow(_listData, [](const RobotData& robot) { return robot.IsOpponent(); });
    return fallback ? fallback->Record() : nullptr;
}

std::shared_ptr<_stRoleInfo> RobotConfig::AddCloneData(uint32_t idNew, uint32_t idRobot, float factor) {
    const RobotData* original = _byId.Find(_listData, idRobot);
    if (!original) return nullptr;

    RobotData clone = *original;
    clone.idRole = idNew;
    clone.isClone = true;
    // The copy may hold the original's record; without this reset Record would return that one,
    // with the old id.
    clone.record = nullptr;

    const _stRobotTeamFix& fix = *GetRobotTeamFixData(idRobot);
    // A correction of 1.2 and a factor of 0.5 give 0.6. The level data is not carried over. The
    // argument is complete before Add grows the list that fix refers to.
    Add(clone, {
                   .idRole = idNew,
                   .fHPFix = fix.fHPFix * factor,
                   .fAttackFix = fix.fAttackFix * factor,
                   .fDefensceFix = fix.fDefensceFix * factor,
                   .idBornStatus = fix.idBornStatus,
               });
    return _listData.back().Record();
}

}  // namespace tarnvale
