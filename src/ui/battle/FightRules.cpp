/*
 * Answers yes-or-no questions about a fight from the activity, the hero and the player's record,
 * without changing any of them. The windows around a fight use the answers to close off heroes,
 * offer a sweep or show a robot's special rule. Apart from the first-run check, which reads the
 * local tables and locks, everything needed comes in as arguments.
 */
#include "ui/battle/FightRules.h"

#include "core/base/GobalFun.h"
#include "core/screens/FeatureLocks.h"
#include "data/DataManager.h"
#include "data/tables/MapLevelConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "data/tables/RobotConfig.h"
#include "model/IRole.h"
#include "model/Molin.h"
#include "model/Player.h"
#include "net/wire/PlayerRecords.h"

namespace tarnvale {
namespace {

constexpr float kSweepPowerMargin = 1.2f;
// These floors of the king tower must be fought.
constexpr int32_t kFirstUnsweptFloor = 10;
// Both ends are inclusive: floors 9 and 30 can be swept, 10 and 29 cannot.
constexpr int32_t kLastUnsweptFloor = 29;

}  // namespace

bool HasFallenIn(_eActivityType activity, const Molin& hero) {
    if (activity == eActivityTypeExpedition) return hero._info->uExpiditionHPMillionPercent == 0;
    return GobalFun::isAdventureCopymap(activity) && hero._info->isAdventureDead();
}

bool IsBarredFrom(_eActivityType activity, const Molin& hero, const _stPlayerData& record) {
    const auto hasFoughtIn = [&](_eActivityType other) {
        // The hero's uMask carries one bit per activity, so climbing one double tower bars the
        // hero from the other.
        return (hero._info->uMask & GobalFun::GetBitsMask(other)) != 0;
    };
    const auto isInTeamOf = [&](_eActivityType other) {
        return record.IsInTeam(_stPlayerData::GetTeamType(other), hero.GetId());
    };
    switch (activity) {
        case eActivityTypeTowerHuman: return hero.GetData()->uRace != eRaceHuman;
        case eActivityTypeTowerBeast: return hero.GetData()->uRace != eRaceBeast;
        case eActivityTypeTowerShadow: return hero.GetData()->uRace != eRaceShadow;
        case eActivityTypeTowerGod: return hero.GetData()->uRace != eRaceGod;
        case eActivityTypeDoubleTowerA: return hasFoughtIn(eActivityTypeDoubleTowerB);
        case eActivityTypeDoubleTowerB: return hasFoughtIn(eActivityTypeDoubleTowerA);
        case eActivityTypePeakPVPII: return isInTeamOf(eActivityTypePeakPVPI);
        case eActivityTypePeakPVPIII: return isInTeamOf(eActivityTypePeakPVPI) || isInTeamOf(eActivityTypePeakPVPII);
        default: return false;
    }
}

bool IsSweepOffered(_eActivityType activity, int32_t level, uint32_t passedLevel, uint32_t ownPower,
                    uint32_t opponentPower) {
    // Against an opponent of 1000 the own side needs 1200; 1199 is refused whatever the activity.
    if (static_cast<float>(opponentPower) * kSweepPowerMargin > static_cast<float>(ownPower)) return false;
    if (activity == eActivityTypeTower) return level < kFirstUnsweptFloor || level > kLastUnsweptFloor;
    // Widening passedLevel keeps the comparison signed; otherwise a negative level would turn into
    // a huge unsigned one.
    return IsDoubleTower(activity) || (IsDailyTrial(activity) && level <= int64_t{passedLevel});
}

std::optional<RobotRule> RobotRule::Of(const IRole* opponent) {
    const _stRobotTeamFix* fix = opponent ? opponent->GetRobotFix() : nullptr;
    // The rule takes the first two entries, kind and then value, so a shorter list counts as no
    // rule.
    if (!fix || fix->vecLevelData.size() < 2) return std::nullopt;
    return RobotRule{fix->vecLevelData[0], fix->vecLevelData[1]};
}

bool IsFirstRunDue(const Player& player) {
    const MapLevelData* first = Tables()->GetMapLevelConfig()->GetMapLevelData(1, 1);
    // A missing table row answers false before its hero level is read below.
    return first && player._playerdata->arrActivityPassStep[eActivityTypeAbyssLand] == 0 &&
           CheckSystemOpen(eSLockAbyssLand) &&
           player.GetMolinAmountByLevelCondition(first->uHeroLimitLevel) >= kTeamSlots &&
           player.GetMoney(eMoneyAbyssLandTicket) > 0;
}

}  // namespace tarnvale
