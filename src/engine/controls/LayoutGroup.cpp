/*
 * Arrange works in two passes: it gives each child a slot as if the group began at the top-left
 * corner, then, knowing the total extent, resizes the node on its fitted axes and moves the
 * children into their slots. Slots count y downward while node space counts it upward, and
 * PlaceChild converts between the two.
 */
#include "engine/controls/LayoutGroup.h"

#include <algorithm>

#include "engine/assets/Template.h"

namespace tarnvale {

namespace {

/// Puts the child's top-left corner `offset` right of and below the parent's, on each axis where it does not stretch.
void PlaceChild(Node* child, Vec2 offset) {
    const Rect parent = child->Parent()->LocalRect();
    const Rect own = child->LocalRect();
    // With the parent's left edge at -100, an offset of 10 and the child's own left edge at -25,
    // the wanted x is -65. The shift is then zeroed on an axis whose anchors differ, since the
    // child stretches there.
    const Vec2 wanted(parent.min.x + offset.x - own.min.x, parent.max.y - offset.y - own.max.y);
    const Vec2 shift =
        (wanted - Vec2(child->LocalPosition())) * Vec2(glm::equal(child->AnchorMin(), child->AnchorMax()));
    if (glm::length(shift) > 0.01f) child->SetAnchoredPosition(child->AnchoredPosition() + shift);
}

}  // namespace

void LayoutGroup::Configure(const Element& element) {
    _gap = element.Vector2("gap");
    _padding = element.Edges("padding");
    if (_flow == Flow::Grid) {
        SetColumns(element.Int("columns", 1));
        _cell = element.Vector2("cell");
    }
    _align.x = element.Choice("align", {"left", "center", "right"}, _flow == Flow::Grid ? 0 : 1) / 2.0f;
    _align.y = element.Choice("valign", {"top", "middle", "bottom"}, _flow == Flow::Row ? 1 : 0) / 2.0f;
    // Without a size of its own, a group takes that of its children.
    const bool sized = element.Has("size") || GetNode()->AnchorMin() != GetNode()->AnchorMax();
    // The index is read as two bits, 1 for width and 2 for height, so "both" is 3.
    const int fit = element.Choice("grow", {"none", "width", "height", "both"}, sized ? 0 : 3);
    _fit = {(fit & 1) != 0, (fit & 2) != 0};
}

void LayoutGroup::Arrange() {
    std::vector<Node*> children = GetNode()->Children();
    std::erase_if(children, [](Node* child) { return !child->IsActiveSelf() || child->GetComponent<IgnoreLayout>(); });
    Vec2 largest(0);
    for (const Node* child : children) largest = glm::max(largest, child->Size());
    const Vec2 cell = _cell == Vec2(0) ? largest : _cell;

    // Each child's slot, from the top-left corner of them all and with y down.
    std::vector<Rect> slots;
    Vec2 extent(0);
    for (const Node* child : children) {
        const int index = static_cast<int>(slots.size());
        // In a grid of 3 columns, index 5 lands in column 2 of row 1, counting from 0.
        Rect slot{Vec2(index % _columns, index / _columns) * (cell + _gap)};
        Vec2 size = cell;
        if (_flow != Flow::Grid) {
            const int axis = _flow == Flow::Column;
            slot.min = Vec2(0);
            slot.min[axis] = index ? extent[axis] + _gap[axis] : 0;
            size[axis] = child->Size()[axis];
        }
        slot.max = slot.min + size;
        extent = glm::max(extent, slot.max);
        slots.push_back(slot);
    }

    const Vec2 margins(_padding.left + _padding.right, _padding.top + _padding.bottom);
    if (glm::any(_fit)) GetNode()->SetSize(glm::mix(GetNode()->Size(), extent + margins, _fit));
    // The size is read again after fitting, so a fitted axis has no spare room. Otherwise, a width
    // of 300 with padding 10 on both sides and an extent of 200 leaves 80, and centring starts at
    // 10 + 40 = 50.
    const Vec2 origin = Vec2(_padding.left, _padding.top) + (GetNode()->Size() - margins - extent) * _align;
    const Vec2 inSlot = _flow == Flow::Grid ? Vec2(0.5f) : _align;
    for (size_t i = 0; i < children.size(); ++i) {
        PlaceChild(children[i], origin + slots[i].min + (slots[i].Size() - children[i]->Size()) * inSlot);
    }
}

}  // namespace tarnvale
