#pragma once

#include "engine/controls/Widget.h"

namespace tarnvale {

/// Places its node's active children in a row, a column or a grid, so that they close up around hidden ones. Children
/// keep their own sizes; one that stretches across a row or column keeps doing so.
class LayoutGroup : public Widget {
public:
    enum class Flow { Row, Column, Grid };

    explicit LayoutGroup(Flow flow) : _flow(flow) {}
    void Configure(const Element& element);

    void SetColumns(int columns) { _columns = std::max(columns, 1); }
    void SetGap(Vec2 gap) { _gap = gap; }

    void Arrange() override;

private:
    Flow _flow;
    int _columns = 1;
    Vec2 _gap{0};
    /// A grid's cell; by default the largest child.
    Vec2 _cell{0};
    Insets _padding;
    /// Where the children sit in spare room, as fractions from the top-left corner.
    Vec2 _align{0};
    glm::bvec2 _fit{false};
};

/// Keeps a child, such as a backdrop, out of its parent's layout group.
class IgnoreLayout : public Component {};

}  // namespace tarnvale
