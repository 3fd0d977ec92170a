#pragma once

#include <cstdint>
#include <string>

namespace tarnvale {

// One game server of the account service's list.
struct KXServerInfo {
    uint32_t idserver = 0;
    uint32_t idname = 0;   // the game text of its name
    uint32_t idunion = 0;  // the server it was merged into; its own id when it stands alone
    uint32_t idworld = 0;
    std::string szIP;
    uint32_t uPort = 0;
    uint32_t uOnlineNum = 0;
    std::string szCreateDate;
    uint32_t uLastUpdateTime = 0;
    uint32_t uPingTime = 0;  // milliseconds; 0 until measured
};

}  // namespace tarnvale
