#pragma once

#include "engine/base/Math.h"

namespace tarnvale {

/// An axis-aligned box.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    /// Touching counts.
    bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
    /// The bounds of this box after a transform.
    Bounds Transformed(const Mat4& matrix) const {
        const Vec3 center = matrix * Vec4(Center(), 1);
        Vec3 reach(0);
        for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * (Size()[axis] / 2);
        return {center - reach, center + reach};
    }
};

struct Ray {
    Vec3 origin{0};
    /// Of length 1.
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace tarnvale
