#pragma once

#include <cstdint>

#include "engine/base/Math.h"

struct ImDrawData;
struct ImGuiContext;

namespace tarnvale {

// Draws the debug panels through Dear ImGui, which it starts only when one is first shown.
class DebugOverlay {
public:
    DebugOverlay() = default;
    DebugOverlay(const DebugOverlay&) = delete;
    ~DebugOverlay();

    void Draw(Vec2 screenSize);

private:
    void Start();
    void Submit(const ImDrawData& data, Vec2 screenSize) const;

    ImGuiContext* _context = nullptr;
    uint32_t _program = 0;
    uint32_t _font = 0;
    uint32_t _vertexArray = 0;
    uint32_t _buffers[2] = {};  // vertices, indices
};

}  // namespace tarnvale
