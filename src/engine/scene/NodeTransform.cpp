/*
 * Keeps a node's world matrix and size as a cache that is filled on demand from its local
 * placement. Setters store local values and mark the node and its subtree stale; the first read
 * through `WorldMatrix` or `Size` rebuilds the cache, ancestors first. The setters that take world
 * values convert them into the parent's space and pass them to the local ones.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Node.h"

namespace tarnvale {

namespace {

/// A matrix that flattens space has no inverse; everything then maps to its origin.
Mat4 SafeInverse(const Mat4& matrix) {
    return glm::determinant(matrix) != 0 ? glm::inverse(matrix) : Mat4(0);
}

}  // namespace

void Node::Invalidate() {
    // Stopping here is right only because a stale node has nothing fresh below it.
    if (_stale) return;
    _stale = true;
    for (const auto& child : _children) child->Invalidate();
}

const Mat4& Node::WorldMatrix() const {
    if (!_stale) return _world;
    Mat4 local = glm::scale(glm::mat4_cast(_rotation), _scale);
    local[3] = Vec4(LocalPosition(), 1);
    _world = _parent ? _parent->WorldMatrix() * local : local;
    _size = _sizeDelta + AnchorSpan();
    _stale = false;
    return _world;
}

Vec2 Node::Size() const {
    // Called for its side effect of refreshing `_size`.
    WorldMatrix();
    return _size;
}

Vec2 Node::AnchorSpan() const {
    return _parent ? (_anchorMax - _anchorMin) * _parent->Size() : Vec2(0);
}

Vec2 Node::AnchorPoint() const {
    // Under a parent of 200 by 100 with pivot 0.5, both anchors at 1 give (100, 50), its top right
    // corner.
    return _parent ? (glm::mix(_anchorMin, _anchorMax, _pivot) - _parent->_pivot) * _parent->Size() : Vec2(0);
}

void Node::SetLocalPosition(const Vec3& position) {
    // Only the offset from the anchors is stored, so the node follows them when the parent's size
    // changes.
    _offset = position - Vec3(AnchorPoint(), 0);
    Invalidate();
}

void Node::SetLocalRotation(const Quat& rotation) {
    _rotation = glm::normalize(rotation);
    Invalidate();
}

void Node::SetLocalScale(const Vec3& scale) {
    if (std::exchange(_scale, scale) != scale) Invalidate();
}

void Node::SetPosition(const Vec3& position) {
    // Under a parent flattened by a zero scale the inverse is all zeros, so the local position
    // becomes zero.
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(const Quat& rotation) {
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

void Node::SetForward(const Vec3& direction) {
    if (Normalized(direction) != Vec3(0)) SetRotation(LookRotation(direction));
}

void Node::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

Vec3 Node::InverseTransformPoint(const Vec3& world) const {
    return SafeInverse(WorldMatrix()) * Vec4(world, 1);
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    _anchorMin = min;
    _anchorMax = max;
    Invalidate();
}

void Node::SetPivot(Vec2 pivot) {
    if (std::exchange(_pivot, pivot) != pivot) Invalidate();
}

void Node::SetAnchoredPosition(Vec2 position) {
    if (position == Vec2(_offset)) return;
    _offset = Vec3(position, _offset.z);
    Invalidate();
}

void Node::SetSizeDelta(Vec2 size) {
    if (std::exchange(_sizeDelta, size) != size) Invalidate();
}

Rect Node::BoundsIn(const Node* other) const {
    return LocalRect().Transformed(SafeInverse(other->WorldMatrix()) * WorldMatrix());
}

}  // namespace tarnvale
