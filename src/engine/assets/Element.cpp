/*
 * Turns parsed elements into scene nodes and reads their attributes as typed values. A registry
 * maps each tag to its builders and tells node elements from component elements. Building a node
 * places it, runs the tag's first builder, adds child nodes and then components, runs the
 * finishing builder and last rejects attributes that nobody read; child nodes take the same path
 * recursively. A read marks its attribute, so a builder has to ask for every attribute it accepts.
 * A malformed value throws an error that names the element and its place.
 */
#include <algorithm>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"

namespace tarnvale {

namespace {

struct Kind {
    bool makesNode;
    ElementBuilder build;
    ElementBuilder finish;
};

// Made on first use, so that tags can be registered from other files' initializers in whatever
// order those run. Adding tags leaves references into the map valid, which lets KindOf return one.
std::unordered_map<std::string, Kind>& Kinds() {
    static std::unordered_map<std::string, Kind> kinds{{"node", {true}}};
    return kinds;
}

const Kind& KindOf(const Element& element) {
    const auto kind = Kinds().find(element.Tag());
    if (kind == Kinds().end()) element.Fail("is not a known element");
    return kind->second;
}

template <class T>
T Expect(const Element& element, std::string_view name, const std::optional<T>& value, std::string_view wanted) {
    if (!value) element.Fail(Format("{0}=\"{1}\" is not {2}", name, element.String(name), wanted));
    return *value;
}

template <class Vector>
Vector ReadVector(const Element& element, std::string_view name, const Vector& fallback) {
    if (!element.Has(name)) return fallback;
    const std::vector<float> numbers = element.Floats(name);
    // A single number fills every component, so scale="2" gives 2, 2, 2; otherwise the count has
    // to match exactly.
    if (numbers.size() == 1) return Vector(numbers[0]);
    if (std::ssize(numbers) != Vector::length()) element.Fail(Format("{0} needs {1} numbers", name, Vector::length()));
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) vector[i] = numbers[i];
    return vector;
}

/// "top-left", "bottom", "fill" or "fill-top": a corner, an edge's middle, the whole parent or one edge's length.
Rect ReadAnchors(const Element& element) {
    Rect anchors{Vec2(0.5f), Vec2(0.5f)};
    const auto pin = [&](int axis, float at) { anchors.min[axis] = anchors.max[axis] = at; };
    // Words apply from left to right, so fill has to come before the word that narrows it:
    // fill-top first spans 0 to 1 on both axes, then pins the vertical one to 1. With fill-x the
    // vertical axis is pinned to the middle, which leaves only x stretched.
    for (const std::string& word : Split(element.String("anchor", "center"), '-')) {
        if (word == "fill")
            anchors = {Vec2(0), Vec2(1)};
        else if (word == "left" || word == "right")
            pin(0, word == "right");
        else if (word == "bottom" || word == "top")
            pin(1, word == "top");
        else if (word == "x" || word == "y")
            pin(word == "x", 0.5f);
        else if (word != "center")
            element.Fail(Format("\"{0}\" is not an anchor", word));
    }
    return {element.Vector2("anchor-min", anchors.min), element.Vector2("anchor-max", anchors.max)};
}

/// The pivot follows the anchor, so `at` reads as the distance from that corner; a stretched side takes `inset`.
void ApplyPlacement(Node& node, const Element& element) {
    const Rect anchors = ReadAnchors(element);
    const Vec2 pivot = element.Vector2("pivot", anchors.Center());
    const Insets inset = element.Edges("inset");
    const Vec2 low(inset.left, inset.bottom);
    const Vec2 high(inset.right, inset.top);
    Vec2 size = element.Vector2("size");
    Vec2 at = element.Vector2("at");
    for (int axis = 0; axis < 2; ++axis) {
        if (anchors.min[axis] == anchors.max[axis]) continue;
        // A stretched axis takes its extent from the insets and ignores size. Insets of 10 on the
        // left and 30 on the right with pivot 0.5 give a size of -40 and shift the position by 10
        // - 20 = -10.
        size[axis] = -low[axis] - high[axis];
        at[axis] += low[axis] + size[axis] * pivot[axis];
    }
    node.SetAnchors(anchors.min, anchors.max);
    node.SetPivot(pivot);
    node.SetSizeDelta(size);
    node.SetAnchoredPosition(at);
    if (element.Has("position")) node.SetLocalPosition(element.Vector3("position"));
    if (element.Has("rotation")) node.SetLocalEuler(element.Vector3("rotation"));
    if (element.Has("angle")) node.SetLocalEuler({0, 0, element.Float("angle")});
    node.SetLocalScale(element.Vector3("scale", Vec3(1)));
}

}  // namespace

// Marks what it finds as read, which RejectUnread relies on. Of two attributes with the same name
// only the first is found, so the second stays unread and is reported.
const std::string* Element::Lookup(std::string_view name) const {
    for (const Attribute& attribute : _attributes) {
        if (attribute.name != name) continue;
        attribute.read = true;
        return &attribute.value;
    }
    return nullptr;
}

std::string Element::String(std::string_view name, std::string_view fallback) const {
    const std::string* value = Lookup(name);
    return value ? *value : std::string(fallback);
}

bool Element::Bool(std::string_view name, bool fallback) const {
    return Choice(name, {"false", "true"}, fallback);
}

int Element::Int(std::string_view name, int fallback) const {
    return Has(name) ? Expect(*this, name, ParseNumber<int>(String(name)), "a whole number") : fallback;
}

float Element::Float(std::string_view name, float fallback) const {
    return Has(name) ? Expect(*this, name, ParseNumber<float>(String(name)), "a number") : fallback;
}

std::vector<float> Element::Floats(std::string_view name) const {
    std::vector<float> numbers;
    for (const auto& word : Words(String(name)))
        numbers.push_back(Expect(*this, name, ParseNumber<float>(word), "numbers"));
    return numbers;
}

Vec2 Element::Vector2(std::string_view name, Vec2 fallback) const {
    return ReadVector(*this, name, fallback);
}

Vec3 Element::Vector3(std::string_view name, Vec3 fallback) const {
    return ReadVector(*this, name, fallback);
}

Insets Element::Edges(std::string_view name, Insets fallback) const {
    const std::vector<float> n = Floats(name);
    if (n.empty()) return fallback;
    if (n.size() == 3 || n.size() > 4) Fail(Format("{0} needs 1, 2 or 4 numbers", name));
    // The index wraps round: two numbers 4 8 give 4, 8, 4, 8, and a single one serves all four
    // sides.
    return {n[0], n[1 % n.size()], n[2 % n.size()], n[3 % n.size()]};
}

Color Element::Colour(std::string_view name, Color fallback) const {
    return Has(name) ? Expect(*this, name, Color::Parse(String(name)), "a colour") : fallback;
}

std::vector<Color> Element::Colours(std::string_view name) const {
    std::vector<Color> colours;
    for (const auto& word : Words(String(name))) colours.push_back(Expect(*this, name, Color::Parse(word), "colours"));
    return colours;
}

const Sprite* Element::Picture(std::string_view name) const {
    const std::string path = String(name);
    if (path.empty()) return nullptr;
    const Sprite* sprite = LoadSprite(path);
    if (!sprite) Fail(Format("there is no picture \"{0}\"", path));
    return sprite;
}

// Returns the word's position in the list, so a caller that turns it into an enum has to list the
// words in the enum's order.
int Element::Choice(std::string_view name, std::initializer_list<std::string_view> words, int fallback) const {
    const std::string* value = Lookup(name);
    if (!value) return fallback;
    const auto match = std::ranges::find(words, *value);
    if (match == words.end()) {
        Fail(Format("{0}=\"{1}\" is none of {2}", name, *value, Join({words.begin(), words.end()}, ", ")));
    }
    return static_cast<int>(match - words.begin());
}

void Element::Fail(std::string_view problem) const {
    throw AssetError(Format("{0}: <{1}> {2}", _place, _tag, problem));
}

void Element::RejectUnread() const {
    for (const Attribute& attribute : _attributes) {
        if (!attribute.read) Fail(Format("has no use for the attribute \"{0}\"", attribute.name));
    }
}

Node* Element::Build(Node* parent) const {
    const Kind& kind = KindOf(*this);
    if (!kind.makesNode) Fail("needs a node around it");
    Node* node = Node::Create(String("name", _tag), parent);
    // Keeps components from being enabled on a half-built node. Whoever calls Build has to
    // activate the result.
    node->SetActive(false);
    node->_source = this;
    try {
        node->SetLayer(Has("layer") ? LayerByName(String("layer")) : node->Parent()->Layer());
        Has("active");  // Whoever activates the node reads it.
        ApplyPlacement(*node, *this);
        if (kind.build) kind.build(*node, *this);
        Populate(*node);
        if (kind.finish) kind.finish(*node, *this);
        // Comes after both builders, since an attribute that one of them has yet to read would be
        // rejected.
        RejectUnread();
    } catch (...) {
        node->Destroy();
        throw;
    }
    return node;
}

void Element::Populate(Node& node) const {
    // Child nodes come before components, whatever their order in the asset, so that a component's
    // builder can already find them.
    for (const Element& child : _children) {
        if (KindOf(child).makesNode) Instantiate(&child, &node);
    }
    for (const Element& child : _children) {
        if (KindOf(child).makesNode) continue;
        // A component's own children are not visited here; reading them is up to its builder,
        // which must not be empty.
        KindOf(child).build(node, child);
        child.RejectUnread();
    }
}

Node* Instantiate(const Template* source, Node* parent) {
    if (!source) return nullptr;
    Node* node = source->Build(parent);
    node->SetActive(source->Bool("active", true));
    return node;
}

Node* LoadScene(const Template* scene) {
    if (!scene) return nullptr;
    Scene& current = Scene::Current();
    // Counts down, so that the indexes still to come stay right even if Destroy takes the node out
    // at once. The old nodes go first, so an error while building the new scene does not bring
    // them back.
    for (int i = current.Root()->ChildCount() - 1; i >= 0; --i) {
        Node* node = current.Root()->Child(i);
        if (!current.IsKeptAcrossLoads(node)) node->Destroy();
    }
    return Instantiate(scene);
}

Node* Instantiate(const Template* source, const Vec3& position, const Quat& rotation, Node* parent) {
    if (!source) return nullptr;
    Node* node = source->Build(parent);
    // Set after Build, which has applied the asset's own placement, and before activation, so that
    // components are enabled in the final place.
    node->SetPosition(position);
    node->SetRotation(rotation);
    node->SetActive(source->Bool("active", true));
    return node;
}

Node* Instantiate(std::string_view path, Node* parent) {
    return Instantiate(LoadTemplate(path), parent);
}

// Registering a tag again replaces its builders. Either builder may be empty, as Build checks
// before calling.
void RegisterNodeElement(std::string_view tag, ElementBuilder build, ElementBuilder finish) {
    Kinds()[std::string(tag)] = {true, std::move(build), std::move(finish)};
}

void RegisterComponentElement(std::string_view tag, ElementBuilder build) {
    Kinds()[std::string(tag)] = {false, std::move(build)};
}

}  // namespace tarnvale
