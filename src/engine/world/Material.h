#pragma once

#include <string_view>

#include "engine/base/Color.h"

namespace tarnvale {

class Element;
class Sprite;

enum class Blend { Opaque, Transparent, Additive };

/// How a surface is shaded. It is a plain value: copy it to vary it. Differing in colour or emission does not keep
/// meshes from being drawn together.
struct Material {
    /// Reads color, emission, texture, blend, lit and outline.
    static Material Read(const Element& element);

    // By property name. "_Color", "_TintColor" and "_Diffuse" all mean `color`; the others are "_EmissionColor",
    // "_MainTex", "_DissolveThreshold" and the keyword "_EMISSION". Unknown names are ignored.
    bool HasProperty(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    const Sprite* GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, const Sprite* value);
    void SetKeyword(std::string_view name, bool enabled);

    /// Multiplies the mesh's own colours.
    Color color = Color::White();
    /// Added to them while `emits`.
    Color emission = Color::Black();
    bool emits = true;
    const Sprite* texture = nullptr;
    Blend blend = Blend::Opaque;
    bool lit = true;
    /// The width of a dark contour, in model units.
    float outline = 0;
    /// From 0, whole, to 1, burnt away.
    float dissolve = 0;
};

}  // namespace tarnvale
