#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace tarnvale {

/// Takes its node's animator through the usual triggers, one every five seconds from start-up.
class TestAnim : public Component {
public:
    /// The first trigger that falls due between two real times; empty when none does.
    static std::string_view TriggerBetween(float from, float to);
    void OnUpdate() override;

private:
    float _fLastTime = 0;
};

}  // namespace tarnvale
