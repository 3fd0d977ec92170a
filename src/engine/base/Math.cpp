/*
 * Vector, rotation, smoothing and rectangle helpers over glm. Degenerate input gets a defined
 * result instead of a division by zero: Normalized returns zero for a vector too short to have a
 * direction, and AngleAxis and LookRotation test for that and return the identity.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>

namespace tarnvale {

namespace {
constexpr float kTiny = 1e-5f;
}

Vec3 Normalized(const Vec3& v) {
    const float length = glm::length(v);
    return length > kTiny ? v / length : Vec3(0);
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // The zero test matters for a negative `maxDistance`, which would otherwise divide by zero
    // when both points coincide.
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) / distance * maxDistance;
}

float AngleBetween(const Vec3& a, const Vec3& b) {
    const float lengths = glm::length(a) * glm::length(b);
    // Rounding can push the cosine just past 1, where acos gives NaN.
    return lengths > 0 ? glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f))) : 0;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The exact solution of a critically damped spring, so for a fixed target two half steps match
    // one full step, up to rounding. The caller keeps `velocity` between calls.
    const float omega = 2 / std::max(smoothTime, kTiny);
    const float decay = std::exp(-omega * deltaTime);
    const float offset = current - target;
    const float drift = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * drift) * decay;
    return target + (offset + drift) * decay;
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime) {
    Vec3 result;
    for (int i = 0; i < 3; ++i) result[i] = SmoothDamp(current[i], target[i], velocity[i], smoothTime, deltaTime);
    return result;
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat(1, 0, 0, 0) : glm::angleAxis(glm::radians(degrees), unit);
}

Quat FromEuler(const Vec3& degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    // Looking straight up or down, yaw and roll turn about the same line, so roll is set to 0 and
    // yaw takes the whole turn.
    const bool vertical = std::abs(sinPitch) > 1 - kTiny;
    const Vec3 degrees =
        glm::degrees(Vec3(std::asin(sinPitch), vertical ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]),
                          vertical ? 0 : std::atan2(m[0][1], m[1][1])));
    // Shifting first keeps the input positive: -90 becomes 270.
    return glm::mod(degrees + 360.0f, 360.0f);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {1, 0, 0, 0};
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is parallel to the view, so another axis stands in, chosen to be clearly not parallel
    // to `z`.
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? kForward : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Rect Rect::Transformed(const Mat4& matrix) const {
    const Vec2 center = matrix * Vec4(Center(), 0, 1);
    // Absolute values add up each axis's reach whatever its sign: a 4 by 2 rectangle turned 90
    // degrees becomes 2 by 4.
    const Vec2 half = glm::abs(Vec2(matrix[0])) * (Width() / 2) + glm::abs(Vec2(matrix[1])) * (Height() / 2);
    return {center - half, center + half};
}

}  // namespace tarnvale
