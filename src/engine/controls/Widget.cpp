/*
 * RebuildLayout arranges a branch of nodes from the leaves up, so that a parent sizes itself from
 * children that are already finished. The rest works out how things look: a graphic builds its
 * brush from its colours, while groups and masks narrow the surroundings handed to them.
 */
#include "engine/controls/Widget.h"

#include "engine/assets/Template.h"

namespace tarnvale {

void RebuildLayout(Node* node) {
    for (int i = 0; i < node->ChildCount(); ++i) {
        // An inactive child is skipped with everything below it.
        if (node->Child(i)->IsActiveSelf()) RebuildLayout(node->Child(i));
    }
    for (int i = 0; i < node->ComponentCount(); ++i) {
        Widget* widget = node->ComponentAt(i)->AsWidget();
        if (widget && widget->IsEnabled()) widget->Arrange();
    }
}

void Graphic::Configure(const Element& element) {
    const std::vector<Color> colors = element.Colours("color");
    if (!colors.empty()) _color = colors[0];
    if (colors.size() > 1) _bottomColor = colors[1];
    _color.a *= element.Float("alpha", 1);
    _gray = element.Bool("gray");
    _additive = element.Bool("additive");
    // Without the attribute, the value the graphic already has stays.
    _catchesPointer = element.Bool("hit", _catchesPointer);
    SetEnabled(element.Bool("enabled", true));
}

void Graphic::SetColor(const Color& color) {
    // A change of alpha alone keeps the gradient; another colour replaces it.
    if (color.WithAlpha(1) != _color.WithAlpha(1)) _bottomColor.reset();
    _color = color;
}

Brush Graphic::MakeBrush() const {
    // The bottom colour fades with the top one: 0.8 under a top alpha of 0.5 gives 0.4.
    const Color bottom = _bottomColor ? _bottomColor->WithAlpha(_bottomColor->a * _color.a) : _color;
    const Color fade = Color::White().WithAlpha(_materialAlpha);
    return {_color * fade, bottom * fade, _gray, _additive};
}

void CanvasGroup::Configure(const Element& element) {
    _alpha = element.Float("alpha", 1);
    _gray = element.Bool("gray");
    _catchesPointer = element.Bool("hit", true);
}

void CanvasGroup::Affect(Surroundings& surroundings) const {
    // Nested groups multiply, so 0.5 inside 0.5 gives 0.25, and an inner group cannot undo what an
    // outer one switched off.
    surroundings.tint.a *= Clamp01(_alpha);
    surroundings.gray |= _gray;
    surroundings.catchesPointer &= _catchesPointer;
    surroundings.interactable &= _interactable;
}

void Mask::Affect(Surroundings& surroundings) const {
    surroundings.clip = surroundings.clip.Intersection(GetNode()->WorldRect());
}

}  // namespace tarnvale
