#pragma once

#include "engine/render/DebugPanel.h"

namespace tarnvale {

// A developer's panel that lists the crash reports of earlier runs. Add it to any node.
class Crashes : public DebugPanel {
public:
    void OnGUI(DebugGui& gui) override;
};

}  // namespace tarnvale
