#pragma once

#include <cstdint>

#include "engine/render/Atlas.h"
#include "engine/world/DrawList.h"

namespace tarnvale {

/// Draws particles, lines, shadows and bars. Their pictures share the atlas, so all of them take two calls: those that
/// meshes can hide, and those on top.
class QuadPass {
public:
    explicit QuadPass(Atlas& atlas) : _atlas(atlas) {}

    void Draw(DrawList& list);
    /// Rasterises a picture into the atlas now, at the size that drawing it will ask for.
    void Warm(const Sprite& picture);

private:
    void Prepare();
    const Atlas::Region& RegionOf(const Sprite* picture);

    Atlas& _atlas;
    uint32_t _program = 0;
    uint32_t _vertexArray = 0;
    uint32_t _buffer = 0;
};

}  // namespace tarnvale
