#pragma once

#include <cstdint>

/// Small tables with round numbers, so that attributes, power and cards can be worked out by hand.
namespace tarnvale::fight_tables {

// Kinds of hero. All are born with kBornAttr and have a normal, an active and a knock-out skill, unless named
// otherwise.
inline constexpr uint32_t kHuman = 101;
inline constexpr uint32_t kBeast = 102;
inline constexpr uint32_t kShadow = 103;
inline constexpr uint32_t kGodMage = 104;
inline constexpr uint32_t kAssassin = 105;
inline constexpr uint32_t kWithoutActive = 106;
inline constexpr uint32_t kWithExtraActive = 107;
inline constexpr uint32_t kStrengthener = 108;  ///< Its active skill is of the strengthening kind.
inline constexpr uint32_t kShowcase = 1038;

// Attribute rows. A point of hp is worth 0.5 power, of attack 4, of defence 2 and of dodge 1.
inline constexpr uint32_t kBornAttr = 10;     ///< 1000 hp, 100 attack, 50 defence: 1000 power.
inline constexpr uint32_t kWeakAttr = 11;     ///< 50 hp, 1 attack.
inline constexpr uint32_t kBruteAttr = 12;    ///< 50000 hp, 5000 attack.
inline constexpr uint32_t kWallAttr = 13;     ///< 50000000 hp, 1 attack.
inline constexpr uint32_t kAttackAttr = 14;   ///< 40 attack.
inline constexpr uint32_t kPercentAttr = 15;  ///< 100 dodge, +50 % dodge, +25 % base hp, +50 % of all hp.

inline constexpr uint32_t kAttackStatus = 5;   ///< kAttackAttr for the fight.
inline constexpr uint32_t kLastingStatus = 6;  ///< kAttackAttr, as talents and relics give it.
inline constexpr uint32_t kBondStatus = 10;    ///< Plus the tier, 1 to 4: kAttackAttr.

inline constexpr uint32_t kSword = 1001;         ///< kAttackAttr and 7 extra power.
inline constexpr uint32_t kGem = 31;             ///< kAttackAttr.
inline constexpr uint32_t kKeptRelic = 2001;     ///< kLastingStatus on the front row.
inline constexpr uint32_t kOpeningRelic = 2002;  ///< kAttackStatus on the team when a fight begins.
inline constexpr uint32_t kSpeedRelic = 2003;    ///< Cards come in half the time.

// Robots of one human each, but for the graded one, which has five.
inline constexpr uint32_t kToughRobot = 1;  ///< Twice the hp.
inline constexpr uint32_t kGradedRobot = 2;
inline constexpr uint32_t kProtectRobot = 3;

/// Talent 0 gives kAttackAttr, talent 1 kLastingStatus, and god weapon 1 kAttackAttr and this skill.
inline constexpr uint32_t kGodWeaponSkill = 90020111;

enum Slot : uint32_t { kNormal = 1, kActive = 2, kKO = 3 };
constexpr uint32_t SkillId(uint32_t kind, Slot slot, uint32_t level = 1) {
    return (kind * 10 + slot) * 10000 + level * 100 + 11;
}

/// Loads them. Stars 1 to 3 have the quality factors 1, 1.5 and 2, the multipliers 1, 1.25 and 1.5 and the level caps
/// 20, 40 and 60; level n has the factor (n - 1) / 8; skills reach level 2 at hero level 20. A gauge holds 10, and a
/// hand opens with 3 cards, gains one every 2 s and holds 6. Floor 2 of the tower and of double tower B is
/// kToughRobot's.
/// Campaign levels 7 to 9 name scenes of their own number.
void Load();

/// A table's settings, for a test to change.
template <class Config>
Config& Edit(const Config* config) {
    return *const_cast<Config*>(config);
}

}  // namespace tarnvale::fight_tables
