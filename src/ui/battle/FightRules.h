#pragma once

#include <cstdint>
#include <optional>

#include "core/base/GameEnums.h"

// What the windows around a fight need to know about activities, teams and opponents.
namespace tarnvale {

class IRole;
class Molin;
class Player;
struct _stPlayerData;

/// Up to this campaign level the tutorial leads the player, and most ways off its path are closed.
inline constexpr uint32_t kLastGuidedLevel = 9;

constexpr bool IsDailyTrial(_eActivityType activity) {
    return activity >= eActivityTypeMijingI && activity <= eActivityTypeChonglinQiyuIII;
}
/// The king tower or a race's.
constexpr bool IsKingTower(_eActivityType activity) {
    return activity >= eActivityTypeTower && activity <= eActivityTypeTowerGod;
}
constexpr bool IsDoubleTower(_eActivityType activity) {
    return activity == eActivityTypeDoubleTowerA || activity == eActivityTypeDoubleTowerB;
}
constexpr bool IsPeakArena(_eActivityType activity) {
    return activity >= eActivityTypePeakPVPI && activity <= eActivityTypePeakPVPIII;
}
/// A fight against another role, which both heads announce.
constexpr bool IsDuel(_eActivityType activity) {
    return activity == eActivityTypePVP || activity == eActivityTypeExpedition || IsPeakArena(activity);
}
/// Which of the peak arena's three fights this is, from 1.
constexpr int32_t PeakRound(_eActivityType activity) {
    return activity - eActivityTypePeakPVPI + 1;
}

/// The hero has died in the current expedition or dungeon run.
bool HasFallenIn(_eActivityType activity, const Molin& hero);
/// The hero is of the wrong race for a tower, has climbed the other double tower, or fights in an earlier peak round.
bool IsBarredFrom(_eActivityType activity, const Molin& hero, const _stPlayerData& record);
bool IsSweepOffered(_eActivityType activity, int32_t level, uint32_t passedLevel, uint32_t ownPower,
                    uint32_t opponentPower);

/// The special rule of a fight against a robot.
struct RobotRule {
    enum Kind : uint32_t {
        kNone = 0,
        kWaves = 1,
        kGraded = 2,
        kEscort = 3,
        kFavouredRace = 4,
        kFirstStatus = 5,
        kLastStatus = 7,
    };

    static std::optional<RobotRule> Of(const IRole* opponent);

    uint32_t kind = kNone;
    uint32_t value = 0;
};

/// Whether the player has yet to pass the first level of the Abyss Land, and has all that it takes.
bool IsFirstRunDue(const Player& player);

}  // namespace tarnvale
