/*
 * Reads a material from an element and lets callers reach its fields by property name. Names are
 * compared on each call and lead straight to the plain members, so access by name and by member
 * always agree. Getters answer an unknown name with a neutral value, which only `HasProperty` can
 * tell from a real one.
 */
#include "engine/world/Material.h"

#include "engine/assets/Template.h"

namespace tarnvale {
namespace {

constexpr std::string_view kEmissionColor = "_EmissionColor";
constexpr std::string_view kMainTexture = "_MainTex";
constexpr std::string_view kDissolve = "_DissolveThreshold";
constexpr std::string_view kEmissionKeyword = "_EMISSION";

bool IsMainColor(std::string_view name) {
    return name == "_Color" || name == "_TintColor" || name == "_Diffuse";
}

}  // namespace

// Starts from a fresh material, so `emits` and `dissolve` come out at their defaults.
Material Material::Read(const Element& element) {
    Material material;
    material.color = element.Colour("color");
    material.emission = element.Colour("emission", Color::Black());
    material.texture = element.Picture("texture");
    // The choice is cast straight to the enum, so these words must stay in the order of `Blend`.
    material.blend = static_cast<Blend>(element.Choice("blend", {"opaque", "transparent", "additive"}));
    material.lit = element.Bool("lit", true);
    material.outline = element.Float("outline");
    return material;
}

bool Material::HasProperty(std::string_view name) const {
    return IsMainColor(name) || name == kEmissionColor || name == kMainTexture || name == kDissolve;
}

Color Material::GetColor(std::string_view name) const {
    return IsMainColor(name) ? color : name == kEmissionColor ? emission : Color::Clear();
}

void Material::SetColor(std::string_view name, const Color& value) {
    if (IsMainColor(name)) color = value;
    if (name == kEmissionColor) emission = value;
}

float Material::GetFloat(std::string_view name) const {
    return name == kDissolve ? dissolve : 0;
}

void Material::SetFloat(std::string_view name, float value) {
    if (name == kDissolve) dissolve = value;
}

// The material holds a bare pointer, so the sprite must outlive its use here.
const Sprite* Material::GetTexture(std::string_view name) const {
    return name == kMainTexture ? texture : nullptr;
}

void Material::SetTexture(std::string_view name, const Sprite* value) {
    if (name == kMainTexture) texture = value;
}

// The emission colour is kept while the keyword is off and returns when it is enabled again.
void Material::SetKeyword(std::string_view name, bool enabled) {
    if (name == kEmissionKeyword) emits = enabled;
}

}  // namespace tarnvale
