#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/Geometry.h"

namespace tarnvale {

/// The triangles, skeleton and clips of a glTF file, in the engine's left-handed space.
struct Model {
    static constexpr size_t kMaxJoints = 48;

    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
        /// The fourth byte is how much the surface glows, ignoring light.
        std::array<uint8_t, 4> color{255, 255, 255, 0};
        std::array<uint8_t, 4> joints{};
        std::array<uint8_t, 4> weights{255, 0, 0, 0};
    };
    struct Placement {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};

        Mat4 Matrix() const;
    };
    struct Bone {
        std::string name;
        /// Earlier in the list; -1 for none.
        int parent = -1;
        Placement rest;
    };
    struct Joint {
        int bone = 0;
        Mat4 inverseBind{1};
    };
    struct Track {
        enum class Target { Position, Rotation, Scale };
        int bone = 0;
        Target target = Target::Position;
        std::vector<float> times;
        std::vector<Vec4> values;
    };
    struct Clip {
        std::string name;
        float length = 0;
        std::vector<Track> tracks;
    };
    using Pose = std::vector<Placement>;

    const Clip* FindClip(std::string_view name) const;
    /// -1 when absent.
    int FindBone(std::string_view name) const;
    /// The rest pose without a clip.
    Pose Sample(const Clip* clip, float time) const;
    /// Each bone's transform in model space.
    std::vector<Mat4> BoneMatrices(const Pose& pose) const;

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    Bounds bounds;
    std::vector<Bone> bones;
    std::vector<Joint> joints;
    std::vector<Clip> clips;
};

/// The cached model in PATH.glb, or one of the unit primitives "cube", "sphere" and "plane". Throws `AssetError`.
std::shared_ptr<const Model> LoadModel(std::string_view path);
bool ModelExists(std::string_view path);
/// Reads binary glTF; `name` stands for the file in messages.
Model ParseModel(std::string_view bytes, std::string_view name);

}  // namespace tarnvale
