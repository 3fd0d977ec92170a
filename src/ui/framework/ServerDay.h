#pragma once

#include <algorithm>
#include <cstdint>

#include "core/kernel/GameKernel.h"

namespace tarnvale {

/// Until the server's day ends, and everything daily with it.
inline uint32_t SecondsLeftToday() {
    const uint32_t end = Kernel()->GetServerTodayEndTime();
    return end - std::min(end, Kernel()->GetServerTime());
}

}  // namespace tarnvale
