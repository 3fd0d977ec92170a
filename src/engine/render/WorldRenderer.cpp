/*
 * Draws the running cameras from the lowest depth up, each as a stack of layers: solid meshes,
 * sky, blended meshes, quads and finally labels. That order matters, because the solid meshes fill
 * the depth buffer that later layers are tested against. A camera's environment is chosen by layer
 * and handed to both mesh passes and the sky. Cameras after the first clear depth but not colour,
 * so their view lies over what is already there.
 */
#include "engine/render/WorldRenderer.h"

#include <algorithm>

#include "engine/render/Gl.h"
#include "engine/render/GlPainter.h"
#include "engine/scene/Node.h"
#include "engine/world/Camera.h"
#include "engine/world/Light.h"

namespace tarnvale {
namespace {

// A strip of three rows: the screen's foot, the horizon and its top.
constexpr std::string_view kSkyVertexShader = R"(
uniform vec4 zenith;
uniform vec4 horizonAndHeight;
out vec3 vColor;
void main() {
    int row = gl_VertexID / 2;
    float height = row == 1 ? horizonAndHeight.a : float(row / 2);
    gl_Position = vec4(float(gl_VertexID % 2) * 2.0 - 1.0, height * 2.0 - 1.0, 0.99999, 1.0);
    vColor = row == 2 ? zenith.rgb : horizonAndHeight.rgb;
})";

constexpr std::string_view kSkyFragmentShader = R"(
in vec3 vColor;
out vec4 result;
void main() { result = vec4(vColor, 1.0); })";

constexpr float kLabelSize = 16;
constexpr float kLabelOutline = 1.6f;
constexpr Color kLabelOutlineColor = Color::FromRgb(0x111627);
constexpr size_t kMaxLayouts = 256;

// The first running environment on a layer that the camera sees wins. The shift binds tighter than
// the `&`: mask 0b0101 with layer 2 gives 1, with layer 1 gives 0.
const Environment* EnvironmentOf(const Camera& camera) {
    for (const Environment* environment : Environment::Running()) {
        if (camera.cullingMask >> environment->GetNode()->Layer() & 1) return environment;
    }
    return nullptr;
}

// Any background alpha above zero counts as covering, since the sky is written fully opaque.
bool CoversScreen(const Camera& camera) {
    return camera.background.a > 0 || EnvironmentOf(camera);
}

}  // namespace

WorldRenderer::WorldRenderer(GlPainter& painter) : _painter(painter), _quads(painter.GetAtlas()) {}

void WorldRenderer::WarmPictures(std::span<const Sprite* const> pictures) {
    for (const Sprite* picture : pictures) {
        if (picture) _quads.Warm(*picture);
    }
}

void WorldRenderer::Draw(int width, int height) {
    std::vector<Camera*> cameras = Camera::Running();
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    size_t first = 0;
    for (size_t i = 0; i < cameras.size(); ++i) {
        // Cameras before the last covering one would be painted over, so they are skipped. If only
        // the first two of three cover, drawing starts at index 1; if none does, it starts at 0.
        if (CoversScreen(*cameras[i])) first = i;
    }
    for (size_t i = first; i < cameras.size(); ++i) {
        if (i > first) glClear(GL_DEPTH_BUFFER_BIT);
        DrawView(*cameras[i], Vec2(width, height));
    }
}

void WorldRenderer::DrawView(const Camera& camera, Vec2 screen) {
    DrawList list(camera);
    const Environment* environment = EnvironmentOf(camera);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    _meshes.DrawOpaque(list, environment);
    // After the meshes, so that only what they leave bare is filled.
    if (CoversScreen(camera)) DrawSky(camera, environment);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended shapes are still hidden by solid ones, but leave no depth that would hide one
    // another.
    glDepthMask(GL_FALSE);
    _meshes.DrawBlended(list, environment);
    // Comes before the quads and labels, so that smoothing does not touch them.
    if (!list.meshes.empty() && EdgeSmoother::IsWanted()) _smoother.Apply(screen);
    _quads.Draw(list);
    // Must be on again before the next camera, whose depth clear would otherwise do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    DrawLabels(list, camera, screen);
}

void WorldRenderer::DrawSky(const Camera& camera, const Environment* environment) {
    if (!_skyProgram) _skyProgram = Gl::BuildProgram(kSkyVertexShader, kSkyFragmentShader);
    const Color top = environment ? environment->zenith : camera.background;
    const Color low = environment ? environment->horizon : camera.background;
    glUseProgram(_skyProgram);
    glUniform4f(glGetUniformLocation(_skyProgram, "zenith"), top.r, top.g, top.b, 1);
    glUniform4f(glGetUniformLocation(_skyProgram, "horizonAndHeight"), low.r, low.g, low.b,
                environment ? environment->horizonAt : 0);
    // The shader makes the six corners from their index alone, two for each row. Below the horizon
    // the colour is flat, above it runs to the zenith. The strip lies just short of the far plane,
    // so the depth test keeps it behind the meshes.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 6);
    ++Gl::DrawCalls();
}

const TextLayout& WorldRenderer::LayoutOf(std::string_view text) {
    // Clearing happens before the lookup, so the returned reference is good until the next call.
    if (_layouts.size() > kMaxLayouts) _layouts.clear();
    const auto [entry, isNew] = _layouts.try_emplace(std::string(text));
    if (isNew) {
        const TextStyle style{.typeface = Typeface::Bold, .size = kLabelSize, .wrap = false, .confined = false};
        entry->second = TextLayout::Make(text, style, Vec2(0));
    }
    return entry->second;
}

void WorldRenderer::DrawLabels(const DrawList& list, const Camera& camera, Vec2 screen) {
    if (list.labels.empty()) return;
    _painter.Draw(screen, [&] {
        for (const DrawList::Label& label : list.labels) {
            const Vec3 center = camera.WorldToScreenPoint(label.center);
            // Leaves out labels behind the camera or nearer than its near plane.
            if (center.z < camera.nearClip) continue;
            // Whole pixel sizes keep the glyphs sharp, and few.
            const float pixels =
                camera.WorldToScreenPoint(label.center + list.facing * kUp * label.height).y - center.y;
            // A height of 23.4 pixels becomes 23, a scale of 1.4375. The limits keep tiny labels
            // at one pixel and near ones within a quarter of the screen's height.
            const float scale = std::clamp(std::round(pixels), 1.0f, screen.y / 4) / kLabelSize;
            _painter.Place(glm::scale(glm::translate(Mat4(1), center), Vec3(scale)), scale, {{Vec2(0), screen}});
            _painter.DrawText(LayoutOf(label.text), Vec2(0), {label.color}, kLabelOutline, kLabelOutlineColor);
        }
    });
}

}  // namespace tarnvale
