#pragma once

#include <string>

#include "ui/framework/uiGameCell.h"

namespace tarnvale {

struct KXServerInfo;

/// One server in the login window's list, or one of the recommended ones above it.
class uiServerCellCallback : public uiGameCell {
public:
    /// So many of the newest servers are recommended, and marked wherever they show.
    static constexpr uint32_t kRecommended = 3;

    void ScrollCellIndex(int idx) override;
    void UpdateServerUIInfo(const KXServerInfo* server);
    /// Green, amber or red rich text; empty while the time is unmeasured.
    static std::string PingText(uint32_t milliseconds);

private:
    void UpdateMarkers(uint32_t idServer);
    static void OnClickSelectServer(uint32_t idServer);
};

}  // namespace tarnvale
