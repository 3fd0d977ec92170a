/*
 * Turns the interface's painting calls into textured triangles and draws them in painting order.
 * Place sets the transform and surroundings for the calls after it; each drawing call then finds
 * its atlas region, opens a batch if the texture or mask changed, and appends vertices in screen
 * pixels. Submit uploads all vertices at once and issues one draw per batch. Colours are
 * premultiplied from MakeVertex on.
 */
#include "engine/render/GlPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Gl.h"
#include "engine/text/TextLayout.h"

namespace tarnvale {

namespace {

constexpr std::string_view kVertexShader = R"(
uniform vec2 screen;
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 color;
layout(location = 2) in float gray;
out vec2 vUv;
out vec4 vColor;
flat out float vGray;
void main() {
    gl_Position = vec4(positionAndUv.xy / screen * 2.0 - 1.0, 0.0, 1.0);
    vUv = positionAndUv.zw;
    vColor = color;
    vGray = gray;
})";

// Graying works on premultiplied colour and leaves alpha alone, so the result is still
// premultiplied. The weights add up to 0.87, which makes gray white slightly darker than white.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
in vec2 vUv;
in vec4 vColor;
flat in float vGray;
out vec4 result;
void main() {
    vec4 color = texture(picture, vUv) * vColor;
    result = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.27, 0.5, 0.1))), vGray), color.a);
})";

constexpr float kItalicSlant = 0.2f;

// Where the point lies in the rectangle: 0 at its minimum, 1 at its maximum, and beyond that range
// outside it. The lower limit on the size avoids dividing by zero.
Vec2 Fraction(Vec2 point, const Rect& rect) {
    return (point - rect.min) / glm::max(rect.Size(), Vec2(1e-6f));
}

/// The part of `uv`, which covers `whole`, that covers `part`.
Rect UvOf(const Rect& part, const Rect& whole, const Rect& uv) {
    // If `part` is the right half of `whole`, the result is the right half of `uv`.
    return {glm::mix(uv.min, uv.max, Fraction(part.min, whole)), glm::mix(uv.min, uv.max, Fraction(part.max, whole))};
}

// The larger of the two stretches, so that neither direction lacks detail: a 100 x 50 sprite in a
// 200 x 200 frame gives 4, not 2.
float CoverScale(const Sprite* sprite, const Rect& frame) {
    const Vec2 scale = sprite ? frame.Size() / sprite->Size() : Vec2(1);
    return std::max(scale.x, scale.y);
}

}  // namespace

GlPainter::GlPainter() : _program(Gl::BuildProgram(kVertexShader, kFragmentShader)) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_buffer);
    glBindVertexArray(_vertexArray);
    // The buffer must be bound before the attributes are described, since each attribute remembers
    // the buffer bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    Gl::Attribute(0, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::Attribute(1, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    Gl::Attribute(2, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, gray));
    glBindVertexArray(0);
}

// `paint` may run twice in one call, so it must paint the same thing each time and change nothing
// that the second run depends on.
void GlPainter::Draw(Vec2 screenSize, const std::function<void()>& paint) {
    const auto collect = [&] {
        _vertices.clear();
        _batches.clear();
        paint();
    };
    glActiveTexture(GL_TEXTURE0);
    collect();
    // The regions of the first run are void after a fresh start, so its vertices are dropped and
    // collected again before anything is drawn.
    if (_atlas.Recycle()) collect();
    Submit(screenSize);
}

void GlPainter::Submit(Vec2 screenSize) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_program);
    glUniform2f(glGetUniformLocation(_program, "screen"), screenSize.x, screenSize.y);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, _vertices.size() * sizeof(Vertex), _vertices.data(), GL_STREAM_DRAW);
    for (size_t i = 0; i < _batches.size(); ++i) {
        const Batch& batch = _batches[i];
        // A batch stores only its start. With batches at 0 and 30 and 48 vertices in all, the
        // draws cover 30 and 18 vertices.
        const size_t end = i + 1 < _batches.size() ? _batches[i + 1].first : _vertices.size();
        const glm::ivec2 low = glm::round(batch.clip.min);
        // Both edges are rounded rather than the size, so masks that touch still touch in pixels:
        // 10.4 to 20.6 becomes 10 to 21. A negative size would be a GL error and leave the
        // previous mask in force, hence the limit of 0.
        const glm::ivec2 size = glm::max(glm::ivec2(glm::round(batch.clip.max)) - low, 0);
        glScissor(low.x, low.y, size.x, size.y);
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(end - batch.first));
        ++Gl::DrawCalls();
    }
    // Left on, the last mask would also cut later drawing and clearing.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

void GlPainter::Place(const Mat4& toScreen, float pixelScale, const Surroundings& surroundings) {
    // Only the x and y axes and the translation are kept; depth plays no part in the interface.
    _axes = glm::mat2(toScreen);
    _origin = toScreen[3];
    _pixelScale = pixelScale;
    _surroundings = surroundings;
}

// The scale is multiplied up to screen pixels, so the atlas is asked for the size that is really
// shown. Shapes without a sprite use the white region.
const Atlas::Region& GlPainter::RegionFor(const Sprite* sprite, float scale) {
    return sprite ? _atlas.OfSprite(*sprite, scale * _pixelScale) : _atlas.White();
}

void GlPainter::UseTexture(uint32_t texture) {
    // Call this before adding vertices, as a new batch starts at the current vertex count. Only
    // the last batch is compared: joining an earlier one would change what lies on top.
    if (_batches.empty() || _batches.back().texture != texture || _batches.back().clip != _surroundings.clip) {
        _batches.push_back({texture, _surroundings.clip, _vertices.size()});
    }
}

GlPainter::Vertex GlPainter::MakeVertex(Vec2 local, Vec2 uv, const Brush& brush, float height) const {
    // A height of 0 takes the bottom colour and 1 the top colour; heights outside the frame are
    // clamped.
    const Color c = Lerp(brush.bottom, brush.top, Clamp01(height)) * _surroundings.tint;
    // With the blend function in Submit, an alpha of 0 leaves all of the background in place, so
    // the colour is simply added.
    const Color premultiplied{c.r * c.a, c.g * c.a, c.b * c.a, brush.additive ? 0 : c.a};
    return {ToScreen(local), uv, premultiplied.Packed(), brush.gray || _surroundings.gray ? 1.0f : 0.0f};
}

void GlPainter::AddQuad(const Rect& rect, const Rect& uv, const Brush& brush, const Rect& frame, float slant) {
    // The gradient runs only upwards, so the two lower corners share one colour and the two upper
    // corners the other. `frame` may be larger than `rect`, which lets the pieces of a sliced
    // sprite share one gradient.
    const Vertex low = MakeVertex(rect.min, uv.min, brush, Fraction(rect.min, frame).y);
    const Vertex high = MakeVertex(rect.max + Vec2(slant, 0), uv.max, brush, Fraction(rect.max, frame).y);
    const Vertex right{ToScreen({rect.max.x, rect.min.y}), {uv.max.x, uv.min.y}, low.color, low.gray};
    const Vertex left{ToScreen({rect.min.x + slant, rect.max.y}), {uv.min.x, uv.max.y}, high.color, high.gray};
    _vertices.insert(_vertices.end(), {low, right, high, low, high, left});
}

void GlPainter::DrawSprite(const Sprite* sprite, const Rect& frame, const Rect& window, const Brush& brush) {
    if (frame.Intersection(window).IsEmpty()) return;
    const bool sliced = sprite && sprite->IsSliced();
    const Atlas::Region& region = RegionFor(sprite, sliced ? 1 : CoverScale(sprite, frame));
    if (!region.texture) return;
    UseTexture(region.texture);
    // Cuts a piece down to the window and its picture by the same share, so that a partly hidden
    // piece is cropped and not squeezed.
    const auto addPiece = [&](const Rect& piece, const Rect& uv) {
        const Rect shown = piece.Intersection(window);
        if (!shown.IsEmpty()) AddQuad(shown, UvOf(shown, piece, uv), brush, frame);
    };
    if (!sliced) return addPiece(frame, region.uv);

    const Vec2 low(sprite->Border().left, sprite->Border().bottom);
    const Vec2 high(sprite->Border().right, sprite->Border().top);
    // A frame too small for the border shrinks all of it alike, which keeps round corners round.
    const Vec2 room = frame.Size() / glm::max(low + high, Vec2(1e-3f));
    // Borders of 20 and 20 in a frame 30 wide give 30 / 40 = 0.75. Both shrink to 15, the middle
    // column is empty, and addPiece skips it.
    const float shrink = std::min({1.0f, room.x, room.y});
    // The border's place within the region: 20 pixels of a sprite 100 wide end a fifth of the way
    // across.
    const Rect inner = UvOf({low, sprite->Size() - high}, {Vec2(0), sprite->Size()}, region.uv);
    const Vec2 at[] = {frame.min, frame.min + low * shrink, frame.max - high * shrink, frame.max};
    const Vec2 uv[] = {region.uv.min, inner.min, inner.max, region.uv.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            addPiece({{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
                     {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}});
        }
    }
}

void GlPainter::DrawTriangles(const Sprite* sprite, const Rect& frame, std::span<const Vec2> points,
                              const Brush& brush) {
    const Atlas::Region& region = RegionFor(sprite, CoverScale(sprite, frame));
    if (!region.texture) return;
    UseTexture(region.texture);
    // Points left over after the last whole triangle are ignored: of 8 points, 6 are used.
    for (const Vec2& point : points.first(points.size() / 3 * 3)) {
        const Vec2 at = glm::clamp(Fraction(point, frame), 0.0f, 1.0f);
        _vertices.push_back(MakeVertex(point, glm::mix(region.uv.min, region.uv.max, at), brush, at.y));
    }
}

void GlPainter::DrawText(const TextLayout& text, Vec2 topLeft, const Brush& brush, float outline,
                         const Color& outlineColor) {
    // All outlines go down before any ink, or one glyph's outline would cover the ink of its
    // neighbour. Coloured glyphs get none.
    if (outline > 0) {
        const Brush edge{outlineColor.WithAlpha(outlineColor.a * brush.top.a)};
        for (const PlacedGlyph& glyph : text.glyphs) {
            if (glyph.font && !glyph.font->IsColored()) DrawGlyph(glyph, topLeft + glyph.pen, edge, outline);
        }
    }
    for (const PlacedGlyph& glyph : text.glyphs) {
        const Vec2 pen = topLeft + glyph.pen;
        // White leaves coloured glyphs and inline sprites in their own colours. A plain glyph
        // without a colour of its own gives an empty value here and takes the whole brush,
        // gradient included.
        const std::optional<Color> own = glyph.font && !glyph.font->IsColored() ? glyph.color : Color::White();
        const Brush ink = own ? Brush{.top = own->WithAlpha(own->a * brush.top.a), .gray = brush.gray} : brush;
        if (glyph.font) DrawGlyph(glyph, pen, ink, 0);
        if (glyph.sprite) {
            // The box reaches from a quarter of the size below the pen to 0.95 above it: for size
            // 20, from -5 to 19.
            const Rect box{pen + Vec2(0, -0.25f * glyph.size), pen + Vec2(glyph.advance, 0.95f * glyph.size)};
            DrawSprite(glyph.sprite, box, box, ink);
        }
        if (glyph.struck)
            Fill({pen + Vec2(0, 0.28f * glyph.size), pen + Vec2(glyph.advance, 0.36f * glyph.size)}, ink.top);
    }
}

void GlPainter::DrawGlyph(const PlacedGlyph& glyph, Vec2 pen, const Brush& brush, float outline) {
    const int pixelSize = std::max(1, FloatToInt(glyph.size * _pixelScale + 0.5f));
    const Atlas::Region& region = _atlas.OfGlyph(*glyph.font, glyph.index, pixelSize, outline * _pixelScale);
    if (!region.texture) return;
    // Text at rest lands on whole pixels, where it is sharp.
    if (_axes == glm::mat2(_pixelScale)) pen = (glm::round(ToScreen(pen)) - _origin) / _pixelScale;
    // The region's box is in screen pixels, while AddQuad takes local units: at a pixel scale of
    // 2, 10 pixels are 5 units.
    const Rect box{pen + region.box.min / _pixelScale, pen + region.box.max / _pixelScale};
    UseTexture(region.texture);
    // The gradient is tied to the pen and the text size, not to the glyph's box, so low and tall
    // letters of one line shade alike.
    AddQuad(box, region.uv, brush, {pen, pen + 0.7f * glyph.size}, glyph.italic ? box.Height() * kItalicSlant : 0);
}

}  // namespace tarnvale
