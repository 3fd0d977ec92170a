#pragma once

#include "engine/base/Event.h"
#include "engine/controls/Widget.h"

namespace tarnvale {

/// Clips its children and lets one of them, the content, be dragged, flung and wheeled. Code may also just move the
/// content; what lies out of range springs back.
class ScrollView : public Mask, public DragTarget {
public:
    void Configure(const Element& element);

    Event<const PointerEvent&> onBeginDrag;
    Event<const PointerEvent&> onEndDrag;

    Node* Content() const { return _content; }
    bool IsHorizontal() const { return _axes.x; }
    bool IsVertical() const { return _axes.y; }
    void SetHorizontal(bool scrolls) { _axes.x = scrolls; }
    void SetVertical(bool scrolls) { _axes.y = scrolls; }

    /// How far the view is from the content's top-left corner, rightward and downward.
    Vec2 Offset() const;
    void SetOffset(Vec2 offset);
    Vec2 MaxOffset() const { return glm::max(_content->Size() - GetNode()->Size(), 0.0f); }
    /// 0 to 1 on each axis, y up: (0, 1) shows the top-left corner.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// Scrolls just far enough to show a node of the content.
    void Reveal(const Node* node);
    void StopMovement() { _velocity = Vec2(0); }

    bool Catches(Vec2 point) const override { return GetNode()->LocalRect().Contains(point); }
    void PaintOver(Painter& painter) override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

protected:
    void ConfigureScrolling(const Element& element, Node* content);
    Vec2 Clamped(Vec2 offset) const { return glm::clamp(offset, Vec2(0), MaxOffset()); }

private:
    Node* _content = nullptr;
    glm::bvec2 _axes{false, true};
    bool _showsBar = true;
    bool _dragging = false;
    Vec2 _velocity{0};
    Vec2 _draggedThisFrame{0};
};

}  // namespace tarnvale
