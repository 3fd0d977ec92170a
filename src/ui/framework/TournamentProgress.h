#pragma once

#include <cstdint>

namespace tarnvale {

/// Until today's round of the tournaments ends, or `early` seconds before that; 0 once it has.
uint32_t TournamentSecondsLeft(uint32_t early = 0);
/// Whether the player's score has earned the next chest of the personal tournament.
bool IsTournamentChestReady();

}  // namespace tarnvale
