#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/world/Material.h"
#include "engine/world/Model.h"

namespace tarnvale {

class Camera;

/// What one camera sees in one frame, in terms that need no graphics library.
class DrawList {
public:
    struct Mesh {
        std::shared_ptr<const Model> model;
        const Material* material = nullptr;
        Mat4 world{1};
        int layer = 0;
        /// One matrix for each joint, or none.
        std::vector<Mat4> skin;
    };
    struct Quad {
        /// Bottom left, bottom right, top right, top left.
        std::array<Vec3, 4> corners;
        Color color;
        const Sprite* sprite = nullptr;
        /// The part of the picture, y up.
        Rect uv{{0, 0}, {1, 1}};
        /// From 0, which covers what is behind, to 1, which only adds light to it.
        float glow = 0;
        /// Up to 0 meshes hide it; higher orders draw later.
        int order = 0;
    };
    struct Label {
        std::string_view text;
        Vec3 center{0};
        float height = 1;
        Color color;
    };

    /// Gathers the running visuals on the camera's layers.
    explicit DrawList(const Camera& camera);

    bool Sees(const Bounds& bounds) const;
    Quad& AddQuad(const Vec3& center, const Vec3& halfRight, const Vec3& halfUp, const Color& color);
    /// A stretch of ribbon that faces the camera.
    Quad& AddStrip(const Vec3& from, const Vec3& to, float fromWidth, float toWidth, const Color& color);

    const Mat4 viewProjection;
    const Vec3 eye;
    const Quat facing;
    std::vector<Mesh> meshes;
    std::vector<Quad> quads;
    std::vector<Label> labels;

private:
    std::array<Vec4, 6> _planes;
};

}  // namespace tarnvale
