#pragma once

#include <span>
#include <string>
#include <unordered_map>

#include "engine/render/EdgeSmoother.h"
#include "engine/render/MeshPass.h"
#include "engine/render/QuadPass.h"
#include "engine/text/TextLayout.h"

namespace tarnvale {

class Camera;
class Environment;
class GlPainter;

/// Draws what the scene's cameras see. It shares the painter's atlas and has it write the labels.
class WorldRenderer {
public:
    explicit WorldRenderer(GlPainter& painter);

    /// Draws into the window, which must be cleared. It leaves depth testing and culling off.
    void Draw(int width, int height);
    void WarmPictures(std::span<const Sprite* const> pictures);

private:
    void DrawView(const Camera& camera, Vec2 screen);
    void DrawSky(const Camera& camera, const Environment* environment);
    void DrawLabels(const DrawList& list, const Camera& camera, Vec2 screen);
    const TextLayout& LayoutOf(std::string_view text);

    GlPainter& _painter;
    MeshPass _meshes;
    QuadPass _quads;
    EdgeSmoother _smoother;
    uint32_t _skyProgram = 0;
    std::unordered_map<std::string, TextLayout> _layouts;
};

}  // namespace tarnvale
