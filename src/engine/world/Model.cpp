/*
 * Builds or loads models, caches them and poses their skeletons. `LoadModel` looks in the cache
 * first, then makes a primitive or parses a file. For animation, `Sample` turns a clip and a time
 * into local placements, and `BoneMatrices` chains those into model space. Poses and matrices are
 * indexed like `bones`, so their order must match.
 */
#include "engine/world/Model.h"

#include <algorithm>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/base/Format.h"

namespace tarnvale {
namespace {

// Tracks keep the real part last, while the quaternion's constructor takes it first.
Quat AsQuat(const Vec4& v) {
    return {v.w, v.x, v.y, v.z};
}

void Apply(const Model::Track& track, float time, Model::Placement& placement) {
    // Finds the first key later than the time. For keys 0, 0.5 and 1 at time 0.6, it blends from
    // 0.5 to 1 with share 0.2. Before the first key or from the last one on, both indices meet and
    // that key holds. A track needs at least one key.
    const size_t after = std::ranges::upper_bound(track.times, time) - track.times.begin();
    const size_t from = after > 0 ? after - 1 : 0;
    const size_t to = std::min(after, track.times.size() - 1);
    const float share = from == to ? 0 : Clamp01((time - track.times[from]) / (track.times[to] - track.times[from]));
    const Vec4& a = track.values[from];
    const Vec4& b = track.values[to];
    switch (track.target) {
        case Model::Track::Target::Position: placement.position = glm::mix(a, b, share); break;
        case Model::Track::Target::Rotation: placement.rotation = glm::slerp(AsQuat(a), AsQuat(b), share); break;
        case Model::Track::Target::Scale: placement.scale = glm::mix(a, b, share); break;
    }
}

/// Adds a unit square of `cells` by `cells` that faces along `normal`, half a unit from the origin.
void AddSide(Model& model, const Vec3& normal, uint32_t cells) {
    // A vertical normal needs another up, since its cross product with `kUp` would be zero.
    const Vec3 up = normal.y == 0 ? kUp : kForward;
    const Vec3 right = glm::cross(normal, up);
    const auto first = static_cast<uint32_t>(model.vertices.size());
    for (uint32_t row = 0; row <= cells; ++row) {
        for (uint32_t column = 0; column <= cells; ++column) {
            const Vec2 uv = Vec2(column, row) / static_cast<float>(cells);
            model.vertices.push_back({normal * 0.5f + right * (uv.x - 0.5f) + up * (0.5f - uv.y), normal, uv});
            const uint32_t i = first + row * (cells + 1) + column;
            const uint32_t below = i + cells + 1;
            if (row < cells && column < cells) {
                // The last row and column only close the cells before them. One cell has corners 0
                // to 3 and yields 0, 1, 3 and 0, 3, 2, counted from `first` so that sides can be
                // appended.
                model.indices.insert(model.indices.end(), {i, i + 1, below + 1, i, below + 1, below});
            }
        }
    }
}

bool IsPrimitive(std::string_view name) {
    return name == "cube" || name == "sphere" || name == "plane";
}

Model Primitive(std::string_view name) {
    Model model;
    model.bounds = {Vec3(-0.5f), Vec3(0.5f)};
    if (name == "plane") {
        AddSide(model, kUp, 1);
        // The side was built half a unit up; this lowers it to the origin, while the bounds remain
        // those of the unit cube.
        for (Model::Vertex& vertex : model.vertices) vertex.position.y = 0;
        return model;
    }
    const bool round = name == "sphere";
    for (const Vec3& normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) AddSide(model, normal, round ? 4 : 1);
    if (round) {
        for (Model::Vertex& vertex : model.vertices) {
            // Pushes the cube's points out onto a sphere of radius 0.5. Points doubled where sides
            // meet get the same normal, so no edge shows in the shading.
            vertex.normal = glm::normalize(vertex.position);
            vertex.position = vertex.normal * 0.5f;
        }
    }
    return model;
}

Model ReadModel(std::string_view path) {
    if (IsPrimitive(path)) return Primitive(path);
    const std::optional<std::string> bytes = Assets::Read(path, {".glb"});
    if (!bytes) throw AssetError(Format("{0}.glb: there is no such model", path));
    return ParseModel(*bytes, Format("{0}.glb", path));
}

}  // namespace

Mat4 Model::Placement::Matrix() const {
    // Scale applies first, then rotation, then position.
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), scale);
}

// The pointer leads into `clips`, so it is valid only as long as the model and that list are
// unchanged.
const Model::Clip* Model::FindClip(std::string_view name) const {
    const auto clip = std::ranges::find(clips, name, &Clip::name);
    return clip == clips.end() ? nullptr : &*clip;
}

int Model::FindBone(std::string_view name) const {
    const auto bone = std::ranges::find(bones, name, &Bone::name);
    return bone == bones.end() ? -1 : static_cast<int>(bone - bones.begin());
}

// Starts from the rest pose, so whatever the clip has no track for keeps its rest value. Time is
// not wrapped: past the end, the last keys hold.
Model::Pose Model::Sample(const Clip* clip, float time) const {
    Pose pose;
    for (const Bone& bone : bones) pose.push_back(bone.rest);
    if (clip) {
        for (const Track& track : clip->tracks) Apply(track, time, pose[track.bone]);
    }
    return pose;
}

std::vector<Mat4> Model::BoneMatrices(const Pose& pose) const {
    std::vector<Mat4> matrices(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        // One pass is enough because a parent comes before its children, so its matrix is ready.
        // The pose needs an entry for every bone.
        matrices[i] = bones[i].parent < 0 ? pose[i].Matrix() : matrices[bones[i].parent] * pose[i].Matrix();
    }
    return matrices;
}

std::shared_ptr<const Model> LoadModel(std::string_view path) {
    static std::unordered_map<std::string, std::shared_ptr<const Model>> cache;
    static int generation = Assets::Generation();
    static int releases = Assets::Releases();
    // A new generation empties the cache, but holders keep the model they have. A new release
    // count drops only models that nobody but the cache holds.
    if (std::exchange(generation, Assets::Generation()) != Assets::Generation()) cache.clear();
    if (std::exchange(releases, Assets::Releases()) != Assets::Releases())
        std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; });
    // The entry exists before reading starts; if that throws, it stays null and the next call
    // reads again.
    std::shared_ptr<const Model>& model = cache[Assets::Normalize(path)];
    if (!model) model = std::make_shared<Model>(ReadModel(path));
    return model;
}

// Checks only that the file can be found, so loading it may still fail.
bool ModelExists(std::string_view path) {
    return IsPrimitive(path) || Assets::Locate(path, {".glb"});
}

}  // namespace tarnvale
