#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/world/Visual.h"

// Pictures and labels in the world, centred on their node.
namespace tarnvale {

class Sprite;

/// A picture, or without one a plain rectangle, in its node's xy plane. With an `order` above 0 it is drawn over the
/// world, higher orders last.
///
///     <WorldImage picture="fx/bar" size="1.6 0.2" color="#55DD55" fill="1" order="2"/>
class WorldImage : public Visual {
public:
    void Configure(const Element& element);
    void Draw(DrawList& list) override;

    const Sprite* sprite = nullptr;
    Color color = Color::White();
    Vec2 size{1};
    /// The share shown, from the left.
    float fillAmount = 1;
    int order = 0;
};

/// One line of outlined rich text that faces the camera, drawn over the world and its pictures.
///
///     <WorldText text="Lv 3" height="0.35" color="#FFFFFF"/>
class WorldText : public Visual {
public:
    void Configure(const Element& element);
    void Draw(DrawList& list) override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text) { _text = text; }

    Color color = Color::White();
    /// The font size in world units.
    float height = 0.35f;

private:
    std::string _text;
};

}  // namespace tarnvale
