/*
 * Collects what one camera is to draw by letting the visuals on its layers add to the lists. The
 * matrix and the frustum planes are ready before the first visual draws, so a visual may call
 * `Sees` while drawing.
 */
#include "engine/world/DrawList.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/world/Camera.h"
#include "engine/world/Visual.h"

namespace tarnvale {

DrawList::DrawList(const Camera& camera)
    : viewProjection(camera.ViewProjection()), eye(camera.GetNode()->Position()), facing(camera.GetNode()->Rotation()) {
    // glm stores columns, so transposing makes the rows addressable.
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        // A point is inside when -w <= x <= w, which gives w + x >= 0 and w - x >= 0; likewise for
        // y and z.
        _planes[axis * 2] = rows[3] + rows[axis];
        _planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
    for (Visual* visual : Visual::Running()) {
        if (camera.cullingMask >> visual->GetNode()->Layer() & 1) Log::Guarded([&] { visual->Draw(*this); });
    }
}

bool DrawList::Sees(const Bounds& bounds) const {
    const Vec4 center(bounds.Center(), 1);
    const Vec3 reach = bounds.Size() * 0.5f;
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        // The second term is how far the box reaches towards the plane. Only the sign counts, so
        // the planes need no normalising. A box near a corner may pass although it is outside.
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), reach) >= 0;
    });
}

DrawList::Quad& DrawList::AddQuad(const Vec3& center, const Vec3& halfRight, const Vec3& halfUp, const Color& color) {
    const Vec3 bottom = center - halfUp;
    const Vec3 top = center + halfUp;
    return quads.emplace_back(Quad{{bottom - halfRight, bottom + halfRight, top + halfRight, top - halfRight}, color});
}

DrawList::Quad& DrawList::AddStrip(const Vec3& from, const Vec3& to, float fromWidth, float toWidth,
                                   const Color& color) {
    // At right angles to both the strip and the line of sight, and half long because it is applied
    // to either side.
    const Vec3 side = Normalized(glm::cross(to - from, from - eye)) * 0.5f;
    return quads.emplace_back(
        Quad{{from - side * fromWidth, from + side * fromWidth, to + side * toWidth, to - side * toWidth}, color});
}

}  // namespace tarnvale
