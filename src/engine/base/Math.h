#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

// Space is left-handed: x right, y up, z forward. Angles are degrees.
namespace tarnvale {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// Truncates toward zero; saturates where a plain cast would be undefined, and takes NaN as 0.
template <class Integer>
constexpr Integer Truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}
constexpr int32_t FloatToInt(double value) {
    return Truncate<int32_t>(value);
}
constexpr uint32_t FloatToUInt(double value) {
    return Truncate<uint32_t>(value);
}

/// NaN counts as 0.
constexpr float Clamp01(float value) {
    return value > 1 ? 1 : value > 0 ? value : 0;
}

/// The unit vector along `v`, or zero when it has no direction.
Vec3 Normalized(const Vec3& v);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxDistance);
float AngleBetween(const Vec3& a, const Vec3& b);
/// Follows `target` like a critically damped spring that arrives in about `smoothTime`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime);

/// Turns about z, then x, then y.
Quat FromEuler(const Vec3& degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
/// The rotation that takes +z to `forward`; identity for a zero vector.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);

/// An axis-aligned rectangle, y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    /// The bounds of this rectangle after a transform.
    Rect Transformed(const Mat4& matrix) const;
    bool operator==(const Rect&) const = default;
};

/// Distances from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

}  // namespace tarnvale
