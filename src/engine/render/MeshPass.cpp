/*
 * Draws a frame's meshes with as few instanced calls as their order allows. Opaque meshes are
 * sorted so that those with equal batch keys lie together, blended ones from far to near;
 * DrawInOrder then cuts the sorted list into runs of equal keys and DrawBatch draws each run.
 * Programs, vertex arrays and textures are made at first use and cached. The blend and depth state
 * is not set here and has to be right beforehand.
 */
#include "engine/render/MeshPass.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/render/Gl.h"
#include "engine/scene/Node.h"
#include "engine/world/Light.h"

namespace tarnvale {
namespace {

// The defines from ProgramFor select the variant. Joint numbers arrive as byte fractions: joint 7
// comes in as 7 / 255, and multiplying by 255 and adding 0.5 truncates back to 7. Light falls in
// two soft steps, and a glow of 1 switches it off for that vertex. Fog grows with clip-space w:
// with a range of 10 to 30, a w of 20 gives half fog.
constexpr std::string_view kVertexShader = R"(
uniform mat4 viewProjection;
uniform vec3 toLight, light, shade, fogColor;
uniform vec2 fogRange;
uniform float outline;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 colorAndGlow;
layout(location = 4) in vec4 joints;
layout(location = 5) in vec4 weights;
layout(location = 6) in vec3 swell;
layout(location = 7) in mat4 placement;
layout(location = 11) in vec4 tint;
layout(location = 12) in vec4 emissionAndLit;
out vec4 vColor;
#ifdef SKINNED
uniform mat4 skin[MAX_JOINTS];
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef DISSOLVING
out vec3 vPlace;
#endif
void main() {
    mat4 world = placement;
#ifdef SKINNED
    ivec4 j = ivec4(joints * 255.0 + 0.5);
    mat4 posed = skin[j.x] * weights.x;
    if (weights.x < 1.0) posed += skin[j.y] * weights.y + skin[j.z] * weights.z + skin[j.w] * weights.w;
    world = world * posed;
#endif
    vec3 color = colorAndGlow.rgb * tint.rgb;
#ifdef OUTLINE
    gl_Position = viewProjection * (world * vec4(position + swell * outline, 1.0));
    color = mix(color * 0.22 + vec3(0.03, 0.02, 0.06), color * 0.7, colorAndGlow.a);
#else
    gl_Position = viewProjection * (world * vec4(position, 1.0));
    float facing = dot(normalize(mat3(world) * normal), toLight);
    float band = 0.5 * smoothstep(-0.1, 0.15, facing) + 0.5 * smoothstep(0.2, 0.85, facing);
    vec3 lighting = mix(shade * (1.0 + 0.18 * min(facing, 0.0)), light, band);
    color = color * mix(vec3(1.0), lighting, emissionAndLit.a * (1.0 - colorAndGlow.a)) + emissionAndLit.rgb;
#endif
    float fog = clamp((gl_Position.w - fogRange.x) / (fogRange.y - fogRange.x), 0.0, 1.0);
    vColor = vec4(mix(color, fogColor, fog), tint.a);
#ifdef TEXTURED
    vUv = uv;
#endif
#ifdef DISSOLVING
    vPlace = position;
#endif
})";

// Dissolving cuts the model's own space into cells a seventh of a unit wide, each with a fixed
// pseudo-random value. For a value of 0.5, the cell burns orange at a dissolve of 0.45 and is gone
// at 0.6. Both blended variants put out premultiplied colour; the additive one has zero alpha, so
// it only adds.
constexpr std::string_view kFragmentShader = R"(
in vec4 vColor;
out vec4 result;
#ifdef TEXTURED
uniform sampler2D picture;
in vec2 vUv;
#endif
#ifdef DISSOLVING
uniform float dissolve;
in vec3 vPlace;
#endif
void main() {
    result = vColor;
#ifdef TEXTURED
    result *= texture(picture, vUv);
#endif
#ifdef DISSOLVING
    float left = fract(sin(dot(floor(vPlace * 7.0 + 0.37), vec3(12.99, 78.23, 37.72))) * 437.585) - dissolve;
    if (left < 0.0) discard;
    if (left < min(dissolve, 0.12)) result.rgb = vec3(1.0, 0.8, 0.4);
#endif
#if defined(ADDITIVE)
    result = vec4(result.rgb * result.a, 0.0);
#elif defined(TRANSPARENT)
    result.rgb *= result.a;
#endif
})";

// Read by the GPU as six consecutive Vec4 attributes: four matrix columns, the tint, then emission
// with the lit flag in its alpha. A change here must be matched in the vertex shader's locations 7
// to 12.
struct Instance {
    Mat4 placement;
    Color tint;
    Color emissionAndLit;
};
constexpr GLuint kSwellAttribute = 6;
constexpr GLuint kFirstInstanceAttribute = 7;

struct Lighting {
    Vec3 toLight{0};
    Vec3 light{0};
    Vec3 shade{0};
};
constexpr Lighting kDaylight{{-0.36f, 0.8f, -0.48f}, Vec3(1), {0.58f, 0.6f, 0.72f}};

Vec3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

/// A layer's lights add up to one.
Lighting LightingOf(int layer) {
    // Stays empty until a light reaches the layer, which sets "no light, use daylight" apart from
    // lights that add up to nothing.
    std::optional<Lighting> sum;
    for (const Light* light : Light::Running()) {
        // Bit n of the mask stands for layer n: layer 3 is lit if the mask contains 8.
        if (!(light->cullingMask >> layer & 1)) continue;
        if (!sum) sum.emplace();
        // Subtracted because Forward is the way the light shines and the shader wants the way
        // towards it.
        sum->toLight -= light->GetNode()->Forward() * light->intensity;
        sum->light += Rgb(light->color) * light->intensity;
        sum->shade += Rgb(light->shade) * light->intensity;
    }
    return sum.value_or(kDaylight);
}

/// For each vertex, the way out that all faces at its corner agree on; hard edges would tear an outline otherwise.
std::vector<Vec3> SwellOf(const Model& model) {
    // Corners match only if their coordinates are exactly equal. At a cube's corner the normals
    // (1, 0, 0), (0, 1, 0) and (0, 0, 1) add up to (1, 1, 1), and all three vertices get about
    // 0.58 on each axis.
    const auto cornerOf = [](const Model::Vertex& v) { return std::tuple(v.position.x, v.position.y, v.position.z); };
    std::map<std::tuple<float, float, float>, Vec3> sums;
    for (const Model::Vertex& vertex : model.vertices) sums[cornerOf(vertex)] += vertex.normal;
    std::vector<Vec3> swell;
    for (const Model::Vertex& vertex : model.vertices) swell.push_back(Normalized(sums[cornerOf(vertex)]));
    return swell;
}

template <class T>
GLuint Upload(GLenum target, const std::vector<T>& data) {
    // The new buffer stays bound, and the Attribute calls that follow an upload rely on that.
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
    glBufferData(target, data.size() * sizeof(T), data.data(), GL_STATIC_DRAW);
    return buffer;
}

/// Meshes with equal keys can be drawn by one call.
auto BatchKey(const DrawList::Mesh* mesh) {
    const Material& material = *mesh->material;
    // Whatever goes into a uniform must be part of the key, as a batch has one set of uniforms.
    // Joint matrices are uniforms too, so a skinned mesh has its own address as key and is drawn
    // alone. Colour, emission and the lit flag travel with each instance and may differ.
    return std::tuple(mesh->model.get(), mesh->skin.empty() ? nullptr : mesh, mesh->layer, material.texture,
                      material.blend, material.outline, material.dissolve);
}

std::vector<const DrawList::Mesh*> Select(const DrawList& list, bool opaque) {
    std::vector<const DrawList::Mesh*> meshes;
    for (const DrawList::Mesh& mesh : list.meshes) {
        if ((mesh.material->blend == Blend::Opaque) == opaque) meshes.push_back(&mesh);
    }
    return meshes;
}

void SetUniforms(GLuint program, const DrawList::Mesh& mesh, const DrawList& list, const Environment* environment) {
    // A name that the program variant lacks gives location -1, which GL ignores, so one list
    // serves every variant.
    const auto at = [&](const char* name) { return glGetUniformLocation(program, name); };
    const auto set = [&](const char* name, const Vec3& value) { glUniform3fv(at(name), 1, &value.x); };
    const Lighting lighting = LightingOf(mesh.layer);
    // Without an environment the fog starts a million units away, which amounts to none.
    const Vec2 fog = environment ? environment->fog : Vec2(1e6f, 2e6f);
    glUniformMatrix4fv(at("viewProjection"), 1, GL_FALSE, &list.viewProjection[0][0]);
    set("toLight", Normalized(lighting.toLight));
    set("light", lighting.light);
    set("shade", lighting.shade);
    set("fogColor", environment ? Rgb(environment->horizon) : Vec3(0));
    glUniform2f(at("fogRange"), fog.x, fog.y);
    glUniform1f(at("outline"), mesh.material->outline);
    glUniform1f(at("dissolve"), mesh.material->dissolve);
    if (!mesh.skin.empty())
        glUniformMatrix4fv(at("skin"), static_cast<GLsizei>(mesh.skin.size()), GL_FALSE, &mesh.skin[0][0][0]);
}

}  // namespace

void MeshPass::DrawOpaque(const DrawList& list, const Environment* environment) {
    std::vector<const DrawList::Mesh*> meshes = Select(list, true);
    std::ranges::stable_sort(meshes, {}, BatchKey);
    DrawInOrder(meshes, list, environment);
}

void MeshPass::DrawBlended(const DrawList& list, const Environment* environment) {
    std::vector<const DrawList::Mesh*> meshes = Select(list, false);
    // Each surface must blend over what lies behind it. The negated distance puts the farthest
    // first: 20 comes before 5, as -20 is less than -5.
    std::ranges::stable_sort(
        meshes, {}, [&](const DrawList::Mesh* mesh) { return -glm::distance(Vec3(mesh->world[3]), list.eye); });
    DrawInOrder(meshes, list, environment);
}

void MeshPass::DrawInOrder(Batch meshes, const DrawList& list, const Environment* environment) {
    glEnable(GL_CULL_FACE);
    // The models' front faces run clockwise, the opposite of GL's default.
    glFrontFace(GL_CW);
    while (!meshes.empty()) {
        // Only neighbours are joined, so the given order survives: the keys A A B A make three
        // batches.
        size_t count = 1;
        while (count < meshes.size() && BatchKey(meshes[count]) == BatchKey(meshes[0])) ++count;
        DrawBatch(meshes.first(count), false, list, environment);
        // The outline thickness is part of the key, so the first mesh answers for the whole run.
        if (meshes[0]->material->outline > 0) DrawBatch(meshes.first(count), true, list, environment);
        meshes = meshes.subspan(count);
    }
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

void MeshPass::DrawBatch(Batch batch, bool outline, const DrawList& list, const Environment* environment) {
    const DrawList::Mesh& first = *batch.front();
    const GLuint program = ProgramFor(first, outline);
    glUseProgram(program);
    SetUniforms(program, first, list, environment);
    // The sampler keeps its default of unit 0, so that has to be the active texture unit.
    if (first.material->texture) glBindTexture(GL_TEXTURE_2D, TextureOf(*first.material->texture));

    std::vector<Instance> instances;
    for (const DrawList::Mesh* mesh : batch) {
        const Material& material = *mesh->material;
        const Color emission = material.emits ? material.emission : Color::Black();
        instances.push_back({mesh->world, material.color, emission.WithAlpha(material.lit ? 1 : 0)});
    }
    // This must come before binding `_instances`, because the first call creates that buffer and
    // every new vertex array changes the bindings.
    glBindVertexArray(VertexArrayOf(first.model));
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    // The buffer gets new contents but keeps its name, so the attributes recorded in each vertex
    // array stay valid.
    glBufferData(GL_ARRAY_BUFFER, instances.size() * sizeof(Instance), instances.data(), GL_STREAM_DRAW);
    // The outline is the back of a slightly swollen copy.
    glCullFace(outline ? GL_FRONT : GL_BACK);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(first.model->indices.size()), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances.size()));
    ++Gl::DrawCalls();
}

uint32_t MeshPass::ProgramFor(const DrawList::Mesh& mesh, bool outline) {
    const Material& material = *mesh.material;
    // The defines are at once the head of the source and the key of the cache. Each new
    // combination compiles a program the first time it is drawn.
    std::string defines;
    if (!mesh.skin.empty())
        defines += "#define SKINNED\n#define MAX_JOINTS " + std::to_string(Model::kMaxJoints) + "\n";
    if (outline) defines += "#define OUTLINE\n";
    if (material.texture) defines += "#define TEXTURED\n";
    if (material.dissolve > 0) defines += "#define DISSOLVING\n";
    if (material.blend == Blend::Transparent) defines += "#define TRANSPARENT\n";
    if (material.blend == Blend::Additive) defines += "#define ADDITIVE\n";
    // A new entry starts as 0. If building throws, it stays 0 and the next draw tries again.
    uint32_t& program = _programs[defines];
    if (!program)
        program = Gl::BuildProgram(defines + std::string(kVertexShader), defines + std::string(kFragmentShader));
    return program;
}

void MeshPass::Free(Buffers& buffers) {
    if (buffers.vertexArray) glDeleteVertexArrays(1, &buffers.vertexArray);
    if (!buffers.buffers.empty()) glDeleteBuffers(static_cast<GLsizei>(buffers.buffers.size()), buffers.buffers.data());
    buffers = {};
}

uint32_t MeshPass::VertexArrayOf(const std::shared_ptr<const Model>& model) {
    // Looks for dead models only when the count of releases has moved since the last call: from 4
    // to 5 it sweeps once, then not again until 6.
    if (std::exchange(_releases, Assets::Releases()) != Assets::Releases()) {
        for (auto entry = _buffers.begin(); entry != _buffers.end();) {
            if (!entry->second.model.expired()) {
                ++entry;
                continue;
            }
            Free(entry->second);
            // erase already returns the next entry, so the loop must not step forward as well.
            entry = _buffers.erase(entry);
        }
    }
    Buffers& buffers = _buffers[model.get()];
    // The key is a bare address, which a new model can get after an old one is freed. The weak
    // pointer tells them apart; on a mismatch the old buffers are freed and rebuilt.
    if (buffers.vertexArray && buffers.model.lock() == model) return buffers.vertexArray;
    Free(buffers);
    buffers.model = model;
    glGenVertexArrays(1, &buffers.vertexArray);
    // Bound before the uploads so that the index buffer is recorded in this vertex array.
    glBindVertexArray(buffers.vertexArray);
    buffers.buffers.push_back(Upload(GL_ELEMENT_ARRAY_BUFFER, model->indices));

    using Vertex = Model::Vertex;
    buffers.buffers.push_back(Upload(GL_ARRAY_BUFFER, model->vertices));
    Gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::Attribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    Gl::Attribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Gl::Attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    Gl::Attribute(4, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, joints));
    Gl::Attribute(5, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, weights));
    buffers.buffers.push_back(Upload(GL_ARRAY_BUFFER, SwellOf(*model)));
    Gl::Attribute(kSwellAttribute, 3, GL_FLOAT, sizeof(Vec3), 0);

    if (!_instances) glGenBuffers(1, &_instances);
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    // 96 bytes in steps of 16 make six attributes, 7 to 12; a mat4 input takes up four of them.
    for (GLuint i = 0; i < sizeof(Instance) / sizeof(Vec4); ++i) {
        Gl::Attribute(kFirstInstanceAttribute + i, 4, GL_FLOAT, sizeof(Instance), i * sizeof(Vec4));
        // A divisor of 1 moves the attribute on once per instance instead of once per vertex.
        glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
    }
    return buffers.vertexArray;
}

uint32_t MeshPass::TextureOf(const Sprite& sprite) {
    // Sprites with the same path share one texture, whichever is drawn first.
    uint32_t& texture = _textures[sprite.Path()];
    if (texture) return texture;
    // A damaged picture is reported once and leaves the mesh plain, rather than ending every frame here.
    Bitmap bitmap{1, 1, {255, 255, 255, 255}};
    // If decoding throws, the single white pixel stays, and multiplying by it leaves the mesh's
    // own colour. It is cached like a real picture, so decoding is not tried again.
    Log::Guarded([&] { bitmap = sprite.Decode(); });
    texture = Gl::CreateTexture(bitmap);
    return texture;
}

}  // namespace tarnvale
