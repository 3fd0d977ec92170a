/*
 * Turns world pictures and labels into entries of the draw list. Both read their node's transform
 * at each Draw, so they follow its position and scale.
 */
#include "engine/world/Signs.h"

#include "engine/assets/Template.h"
#include "engine/world/DrawList.h"

namespace tarnvale {

void WorldImage::Configure(const Element& element) {
    sprite = element.Picture("picture");
    color = element.Colour("color");
    size = element.Vector2("size", size);
    fillAmount = element.Float("fill", 1);
    order = element.Int("order");
}

void WorldImage::Draw(DrawList& list) {
    const float fill = Clamp01(fillAmount);
    if (fill == 0 || color.a <= 0) return;
    const Mat4& world = GetNode()->WorldMatrix();
    const Vec3 halfRight = world[0] * size.x * 0.5f;
    // The quad shrinks towards its left edge: at a width of 2 and a fill of 0.25 the center moves
    // 0.75 left and the half width is 0.25, so it spans -1 to -0.5.
    DrawList::Quad& quad =
        list.AddQuad(Vec3(world[3]) - halfRight * (1 - fill), halfRight * fill, world[1] * size.y * 0.5f, color);
    quad.sprite = sprite;
    // Cuts the picture off at the fill instead of squeezing it.
    quad.uv.max.x = fill;
    quad.order = order;
}

void WorldText::Configure(const Element& element) {
    _text = element.String("text");
    color = element.Colour("color");
    height = element.Float("height", height);
}

void WorldText::Draw(DrawList& list) {
    if (!_text.empty())
        list.labels.push_back({_text, GetNode()->Position(), height * GetNode()->WorldScale().y, color});
}

}  // namespace tarnvale
