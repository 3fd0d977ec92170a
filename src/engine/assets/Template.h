#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Node.h"

// Templates are XML files that describe a branch of the scene, 3D or interface. docs/layouts.md has the vocabulary.
//
//     <node name="Torch" position="0 1 0" rotation="0 90 0" scale="2" layer="BUILD" active="false">
//       <Flicker speed="3"/>                          a component: see RegisterComponent
//       <repeat count="3"><use template="flame" name="Flame ({i})"/></repeat>
//       <include file="props/bracket" position="0 -1 0"/>
//     </node>
//
// The files in "theme/" define <color name value>, <style name ...attributes> and <template name ...parameters>.
namespace tarnvale {

class Sprite;

/// An XML element with every use, repeat, include, style and theme colour resolved. Readers take a fallback for an
/// absent attribute and throw `AssetError` for a malformed one. An attribute that nothing reads is an error too.
class Element {
public:
    const std::string& Tag() const { return _tag; }
    /// "file:line"
    const std::string& Place() const { return _place; }
    const std::vector<Element>& Children() const { return _children; }

    bool Has(std::string_view name) const { return Lookup(name) != nullptr; }
    std::string String(std::string_view name, std::string_view fallback = {}) const;
    bool Bool(std::string_view name, bool fallback = false) const;
    int Int(std::string_view name, int fallback = 0) const;
    float Float(std::string_view name, float fallback = 0) const;
    /// Numbers separated by spaces.
    std::vector<float> Floats(std::string_view name) const;
    /// A single number stands for all components.
    Vec2 Vector2(std::string_view name, Vec2 fallback = Vec2(0)) const;
    Vec3 Vector3(std::string_view name, Vec3 fallback = Vec3(0)) const;
    /// "all", "horizontal vertical" or "left top right bottom".
    Insets Edges(std::string_view name, Insets fallback = {}) const;
    Color Colour(std::string_view name, Color fallback = Color::White()) const;
    /// Colours separated by spaces.
    std::vector<Color> Colours(std::string_view name) const;
    /// Null when absent or empty; a picture that does not exist is an error.
    const Sprite* Picture(std::string_view name) const;
    /// The position of the attribute's value among `words`.
    int Choice(std::string_view name, std::initializer_list<std::string_view> words, int fallback = 0) const;
    [[noreturn]] void Fail(std::string_view problem) const;

    /// Builds this element as a new inactive node, last under `parent`.
    Node* Build(Node* parent) const;

private:
    friend class TemplateReader;

    struct Attribute {
        std::string name;
        std::string value;
        mutable bool read = false;
    };

    const std::string* Lookup(std::string_view name) const;
    void Populate(Node& node) const;
    void RejectUnread() const;

    std::string _tag;
    std::string _place;
    std::vector<Attribute> _attributes;
    std::vector<Element> _children;
};

/// A loaded template is its root element. It stays cached, so its address is its identity.
using Template = Element;

/// The template in PATH.xml, or null when there is none. A malformed one throws `AssetError`.
const Template* LoadTemplate(std::string_view path);
/// Reads a template from text; `name` stands for the file in messages.
const Template* ParseTemplate(std::string_view xml, std::string_view name);

/// A new copy under `parent` (the scene's root by default), complete before any `OnCreate` runs. Null for null.
Node* Instantiate(const Template* source, Node* parent = nullptr);
Node* Instantiate(const Template* source, const Vec3& position, const Quat& rotation, Node* parent = nullptr);
Node* Instantiate(std::string_view path, Node* parent = nullptr);
/// Puts a scene in place of the current one: every node at the root goes but those kept across loads. Null for null,
/// and then nothing goes.
Node* LoadScene(const Template* scene);

/// Applies an element to a node, which is still inactive.
using ElementBuilder = std::function<void(Node&, const Element&)>;
/// A tag that makes a node. Its transform is applied before `build` and its children are made after; then comes
/// `finish`.
void RegisterNodeElement(std::string_view tag, ElementBuilder build, ElementBuilder finish = {});
/// A tag that adds to the enclosing node. It is applied once that node's children exist; its own children are its to
/// read.
void RegisterComponentElement(std::string_view tag, ElementBuilder build);

/// Lets `<TAG .../>` add a `T`. A `Configure(const Element&)` member, if there is one, reads the attributes.
template <class T>
void RegisterComponent(std::string_view tag) {
    RegisterComponentElement(tag, [](Node& node, const Element& element) {
        T* component = node.AddComponent<T>();
        component->SetEnabled(element.Bool("enabled", true));
        if constexpr (requires { component->Configure(element); }) component->Configure(element);
    });
}

}  // namespace tarnvale
