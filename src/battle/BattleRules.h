// Small rules shared by units, skills and statuses.
#pragma once

#include <cstdint>
#include <string>

namespace tarnvale {

class GameBattle;

/// Tables give some chances, shares and times in ten-thousandths.
inline constexpr int32_t kTenThousand = 10000;
inline constexpr float kMsPerSecond = 1000;

/// Draws a whole percentage; true when it lies below `chance`, a fraction. The draw becomes a fraction in the
/// precision of the chance, so that a chance of 0.29 wins on 29 draws of 100 whether it is a float or a double.
bool RollPercent(float chance);
bool RollPercent(double chance);
/// As `RollPercent` with a draw in ten-thousandths. A chance of 0 is certain and draws nothing.
bool RollFineOrCertain(float chance);
bool RollFineOrCertain(double chance);
/// `chance` is in ten-thousandths; 0 is certain.
bool RollTenThousandths(double chance);

/// Truncates towards zero, and saturates so that the result can always be negated.
int32_t ToAmount(double value);
int32_t ClampAmount(int64_t value);

/// The battle controller; null when there is no application.
GameBattle* CurrentBattle();

/// Plays "skill/" + `name` on the effect layer; nothing for an empty name.
void PlaySkillSound(const std::string& name);

}  // namespace tarnvale
