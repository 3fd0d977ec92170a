#pragma once

#include "sandbox/kit/World.h"

namespace tarnvale::sandbox {

using Ranking = RecordList<_stRankPlayerBase>;

// A ranking as it stands, best first; empty for a type that the table in Ranking.cpp does not list.
Ranking RankingOf(World& world, uint32_t type);
// The same for an `_eXGameRankType`.
Ranking ContestRankingOf(World& world, uint32_t type);

}  // namespace tarnvale::sandbox
