/*
 * Turns the world's quads into triangles and draws them with one call for each run that shares a
 * texture and a place before or behind the meshes. `Draw` sorts the list it is given in place,
 * looks up the atlas region of each picture, and gathers vertices and batches side by side, so
 * that one upload serves them all. The GL objects are made at the first draw that has quads.
 * `Warm` takes the same way into the atlas as drawing does, so both arrive at the same scale.
 */
#include "engine/render/QuadPass.h"

#include <algorithm>

#include "engine/render/Atlas.h"
#include "engine/render/Gl.h"

namespace tarnvale {
namespace {

constexpr std::string_view kVertexShader = R"(
uniform mat4 viewProjection;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 vUv;
flat out vec4 vColor;
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    vUv = uv;
    vColor = color;
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
in vec2 vUv;
flat in vec4 vColor;
out vec4 result;
void main() { result = texture(picture, vUv) * vColor; })";

/// Vector pictures are rasterised no larger than this; particles come in every size.
constexpr float kMaxPicturePixels = 192;

struct Vertex {
    Vec3 position;
    Vec2 uv;
    uint32_t color;
};

struct Batch {
    uint32_t texture;
    bool onTop;
    GLint first;
    GLsizei count = 0;
};

void Append(std::vector<Vertex>& vertices, const DrawList::Quad& quad, const Rect& region) {
    const Color& c = quad.color;
    // Colour is multiplied by alpha here because the blend function adds the source as it is. Glow
    // then lowers only the alpha: white at alpha 0.5 gives (0.5, 0.5, 0.5, 0.5) without glow, but
    // (0.5, 0.5, 0.5, 0) at glow 1, which adds light and keeps all of the background.
    const uint32_t color = Color{c.r * c.a, c.g * c.a, c.b * c.a, c.a * (1 - quad.glow)}.Packed();
    // The quad's own coordinates are relative to its picture: 0.5 in a region from 0.2 to 0.4
    // lands at 0.3.
    const Vec2 low = glm::mix(region.min, region.max, quad.uv.min);
    const Vec2 high = glm::mix(region.min, region.max, quad.uv.max);
    const Vec2 uv[] = {low, {high.x, low.y}, high, {low.x, high.y}};
    // The two triangles share the diagonal from corner 0 to corner 2, so the corners must run
    // around the quad.
    for (int corner : {0, 1, 2, 0, 2, 3}) vertices.push_back({quad.corners[corner], uv[corner], color});
}

}  // namespace

void QuadPass::Prepare() {
    _program = Gl::BuildProgram(kVertexShader, kFragmentShader);
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_buffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    Gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::Attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

const Atlas::Region& QuadPass::RegionOf(const Sprite* picture) {
    if (!picture) return _atlas.White();
    const float longSide = std::max(picture->Size().x, picture->Size().y);
    // Only ever shrinks: a long side of 384 gives 0.5, one of 100 stays at 1.
    return _atlas.OfSprite(*picture, std::min(1.0f, kMaxPicturePixels / longSide));
}

void QuadPass::Warm(const Sprite& picture) {
    RegionOf(&picture);
}

void QuadPass::Draw(DrawList& list) {
    if (list.quads.empty()) return;
    if (!_program) Prepare();
    // Equal orders keep their place in the list, since blending depends on it. Positive orders end
    // up last, which the depth switch below relies on.
    std::ranges::stable_sort(list.quads, {}, &DrawList::Quad::order);
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    for (const DrawList::Quad& quad : list.quads) {
        const Atlas::Region& region = RegionOf(quad.sprite);
        // A quad without a texture is dropped and does not break the current batch.
        if (!region.texture) continue;
        const bool onTop = quad.order > 0;
        if (batches.empty() || batches.back().texture != region.texture || batches.back().onTop != onTop) {
            batches.push_back({region.texture, onTop, static_cast<GLint>(vertices.size())});
        }
        Append(vertices, quad, region.uv);
        batches.back().count = static_cast<GLsizei>(vertices.size()) - batches.back().first;
    }

    glUseProgram(_program);
    glUniformMatrix4fv(glGetUniformLocation(_program, "viewProjection"), 1, GL_FALSE, &list.viewProjection[0][0]);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
    for (const Batch& batch : batches) {
        // Needs no counterpart, because the batches after this one are on top as well.
        if (batch.onTop) glDisable(GL_DEPTH_TEST);
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        ++Gl::DrawCalls();
    }
    glBindVertexArray(0);
}

}  // namespace tarnvale
