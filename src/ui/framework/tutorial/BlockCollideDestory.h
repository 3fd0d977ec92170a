#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace tarnvale {

/// Removes a marker on the dungeon's floor when the avatar steps on its block, or on one of those listed.
class BlockCollideDestory : public Component {
public:
    void AdddExtraCollideBlock(std::vector<Vec2> blocks) { listCollideBlock = std::move(blocks); }
    void OnUpdate() override;

private:
    std::vector<Vec2> listCollideBlock;
};

}  // namespace tarnvale
