#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "core/base/Settings.h"

namespace tarnvale::sandbox {

struct Options {
    std::filesystem::path data;  // empty: a temporary folder that goes with the sandbox
    std::filesystem::path assets = CurrentSettings().assets;
    uint16_t port = 0;  // 0 takes a free one
    uint16_t webPort = 0;
    uint16_t listedPort = 0;  // the game port that the server list names, for a relay in front of it; 0: the real one
    uint32_t seed = 1;
    // Seconds since 1970; by default the machine's time. The clock never starts before the last stored change.
    std::optional<uint32_t> now;
    bool manualClock = false;  // time passes only through AdvanceClock
    bool veteran = false;      // new roles start past the tutorial, with everything open
    bool realName = false;     // ask accounts for real-name registration
};

}  // namespace tarnvale::sandbox
