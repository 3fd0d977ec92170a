#pragma once

#include <functional>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/Painter.h"

namespace tarnvale {

struct PlacedGlyph;

/// Collects the interface's shapes into one vertex buffer; a new draw call starts only at a mask or a backdrop.
class GlPainter final : public Painter {
public:
    GlPainter();

    Atlas& GetAtlas() { return _atlas; }

    /// Runs `paint`, which calls the operations below, and draws the result.
    void Draw(Vec2 screenSize, const std::function<void()>& paint);

    void Place(const Mat4& toScreen, float pixelScale, const Surroundings& surroundings) override;
    void DrawSprite(const Sprite* sprite, const Rect& frame, const Rect& window, const Brush& brush) override;
    void DrawTriangles(const Sprite* sprite, const Rect& frame, std::span<const Vec2> points,
                       const Brush& brush) override;
    void DrawText(const TextLayout& text, Vec2 topLeft, const Brush& brush, float outline,
                  const Color& outlineColor) override;

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        uint32_t color;
        float gray;
    };
    struct Batch {
        uint32_t texture;
        Rect clip;
        size_t first;
    };

    const Atlas::Region& RegionFor(const Sprite* sprite, float scale);
    void UseTexture(uint32_t texture);
    Vec2 ToScreen(Vec2 local) const { return _origin + _axes * local; }
    Vertex MakeVertex(Vec2 local, Vec2 uv, const Brush& brush, float height) const;
    /// The gradient runs over `frame`. A slant shifts the top edge sideways.
    void AddQuad(const Rect& rect, const Rect& uv, const Brush& brush, const Rect& frame, float slant = 0);
    void DrawGlyph(const PlacedGlyph& glyph, Vec2 pen, const Brush& brush, float outline);
    void Submit(Vec2 screenSize);

    Atlas _atlas;
    uint32_t _program = 0;
    uint32_t _vertexArray = 0;
    uint32_t _buffer = 0;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;

    glm::mat2 _axes{1};
    Vec2 _origin{0};
    float _pixelScale = 1;
    Surroundings _surroundings;
};

}  // namespace tarnvale
