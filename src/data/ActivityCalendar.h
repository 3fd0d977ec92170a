#pragma once

#include "data/tables/ActivityConfig.h"

namespace tarnvale {

/// Whether a row is open in that week of the server's life, on that weekday (Sunday is 0).
inline bool IsOpenOn(const ActivityData& row, uint32_t openWeeks, uint32_t weekday) {
    constexpr uint32_t kCycle = ActivityData::kEveryWeek;
    const bool inWeek = row.uWeekLoop == ActivityData::kEveryWeek || row.uWeekLoop == openWeeks % kCycle;
    return inWeek && (row.uWeekOpenBits >> weekday & 1) != 0;
}

}  // namespace tarnvale
