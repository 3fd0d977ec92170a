#pragma once

#include "engine/scene/Component.h"

namespace tarnvale {

class Text;

/// Shows the mean frame rate on its node's label.
class uiFPS : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;

    float updateInterval = 0.5f;

private:
    float accum = 0;
    float frames = 0;
    float timeleft = 0;
    Text* _uiText = nullptr;
};

}  // namespace tarnvale
