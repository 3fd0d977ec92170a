/*
 * Keeps the tree of nodes, in which a parent owns its children and a node its components. Whether
 * a node is active in the hierarchy is stored rather than looked up, so changes to activity or
 * parent spread down the branch. Callbacks run only after the tree has settled, from lists of
 * components gathered beforehand. Destroyed nodes are handed to the scene instead of being freed
 * on the spot, which keeps those lists valid meanwhile.
 */
#include "engine/scene/Node.h"

#include <cxxabi.h>

#include <algorithm>
#include <stdexcept>

#include "engine/assets/Template.h"
#include "engine/base/Format.h"
#include "engine/scene/Scene.h"

namespace tarnvale {

namespace {

/// Carries a node's delayed destruction.
class Fuse final : public Component {};

// `wanted` must be among the owners, as the search result is used unchecked. The others keep their
// order.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T* wanted) {
    const auto at = std::ranges::find(owners, wanted, &std::unique_ptr<T>::get);
    std::unique_ptr<T> owner = std::move(*at);
    owners.erase(at);
    return owner;
}

// The demangled name is allocated with `malloc`, hence `free`. If demangling fails, the raw name
// is used.
std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      free);
    return name ? name.get() : type.name();
}

}  // namespace

// Numbers are given out in order of first request, with "Default" at 0. Known names end at index
// 31, so 32 can only mean a new name when the list is full.
int LayerByName(std::string_view name) {
    static std::vector<std::string> names{"Default"};
    const size_t index = std::ranges::find(names, name) - names.begin();
    if (index == 32) throw std::runtime_error(Format("no room for the layer \"{0}\"", name));
    if (index == names.size()) names.emplace_back(name);
    return static_cast<int>(index);
}

Node* Node::Create(std::string_view name, Node* parent) {
    if (!parent) parent = Scene::Current().Root();
    Node* node = parent->_children.emplace_back(new Node(name)).get();
    node->_parent = parent;
    // A new node has no components to notify, so the flag can be copied without a refresh.
    node->_activeInHierarchy = parent->_activeInHierarchy;
    return node;
}

Node::~Node() = default;

void Node::Destroy() {
    if (IsDestroyed()) return;
    // Gathered from the whole branch, this node's first. The branch is marked before any of them
    // retires, so that callbacks find all of it destroyed already.
    const std::vector<Component*> components = Components(true);
    MarkTreeDestroyed();
    if (_parent) Scene::Current().Bury(LeaveParent());
    for (Component* component : components) component->Retire();
}

void Node::MarkTreeDestroyed() {
    MarkDestroyed();
    _activeInHierarchy = false;
    for (const auto& child : _children) child->MarkTreeDestroyed();
}

void Node::DestroyAfter(float seconds) {
    // Calls on one node share a fuse, and the earliest to fire destroys the node.
    GetOrAddComponent<Fuse>()->Invoke("Destroy", seconds, [this] { Destroy(); });
}

void Node::DestroyChildren() {
    // `Children` returns a copy, which is needed because each `Destroy` takes a child out of the
    // list.
    for (Node* child : Children()) child->Destroy();
}

// The root's name is left out, as is the ancestor's. For b inside a, directly below the root, the
// path is "a/b" without an ancestor, "b" from a, and empty from b itself.
std::string Node::Path(const Node* ancestor) const {
    if (this == ancestor) return "";
    if (!_parent || _parent == ancestor || _parent == Scene::Current().Root()) return _name;
    return _parent->Path(ancestor) + "/" + _name;
}

void Node::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActivity();
}

// The flags of the whole branch change before any callback runs, so that each callback sees a consistent tree.
void Node::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) component->Refresh();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = _activeSelf && !IsDestroyed() && (!_parent || _parent->_activeInHierarchy);
    // Where the flag stays the same, nothing below can change either. Activating a node under an
    // inactive parent therefore ends here.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    // Only this node's own components, since each child adds its own if it changes too.
    AppendComponents(affected, false);
    for (const auto& child : _children) child->SpreadActivity(affected);
}

void Node::SetLayerRecursively(int layer) {
    _layer = layer;
    for (const auto& child : _children) child->SetLayerRecursively(layer);
}

std::unique_ptr<Node> Node::LeaveParent() {
    Invalidate();
    // The returned pointer is the node's only owner, so a caller that drops it frees the branch.
    return Extract(std::exchange(_parent, nullptr)->_children, this);
}

void Node::SetParent(Node* parent, bool keepWorldPlacement) {
    if (!parent) parent = Scene::Current().Root();
    if (IsDestroyed() || parent == _parent) return;
    // A branch put under a destroyed parent shares its fate.
    if (parent->IsDestroyed()) return Destroy();
    // `IsInside` also holds for the node itself. Without this check a branch would own itself and
    // hang loose from the tree.
    if (parent->IsInside(this)) throw std::logic_error(Format("\"{0}\" cannot be put inside itself", Path()));
    // World placement depends on the old parent, so it must be read before leaving it.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    parent->_children.push_back(LeaveParent());
    _parent = parent;
    if (keepWorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 inherited = parent->WorldScale();
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5. If the parent is flat
        // along an axis there is nothing to divide by, and the local scale stays.
        if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(scale / inherited);
    }
    // Comes last, so that callbacks meet the new parent and placement.
    RefreshActivity();
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

int Node::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    std::unique_ptr<Node> self = Extract(_parent->_children, this);
    // The node is already out of the list when the index is clamped. Moving a in a, b, c to 5
    // leaves two, clamps to 2 and gives b, c, a.
    _parent->_children.insert(_parent->_children.begin() + std::clamp(index, 0, _parent->ChildCount()),
                              std::move(self));
}

bool Node::IsInside(const Node* ancestor) const {
    return this == ancestor || (_parent && _parent->IsInside(ancestor));
}

Node* Node::Find(std::string_view path) const {
    if (path.empty()) return const_cast<Node*>(this);
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        // Siblings may share a name, so when the rest of the path fails under one, the next is
        // tried. The empty remainder after the last name returns the child itself.
        if (Node* found = child->Find(slash == path.npos ? "" : path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Searches depth first and leaves out this node: a match deep in the first child beats the second
// child.
Node* Node::FindDescendant(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return child.get();
        if (Node* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

Node* Node::Require(std::string_view path) const {
    Node* node = Find(path);
    if (!node) ThrowMissing(path, nullptr);
    return node;
}

void Node::ThrowMissing(std::string_view path, const std::type_info* component) const {
    // Climbs to the nearest node that has a source, so that the message can name where the branch
    // was authored.
    const Node* authored = this;
    while (authored && !authored->_source) authored = authored->_parent;
    throw std::runtime_error(Format("{0}: \"{1}\" has no {2} at \"{3}\"",
                                    authored ? authored->_source->Place() : "scene", Path(),
                                    component ? TypeName(*component) : "node", path));
}

void Node::Attach(std::unique_ptr<Component> owned, bool ticks) {
    Component* component = _components.emplace_back(std::move(owned)).get();
    component->_node = this;
    component->_ticks = ticks;
    // On a destroyed node the component is retired without ever being created, so it gets no
    // callbacks.
    IsDestroyed() ? component->Retire() : component->Refresh();
}

std::unique_ptr<Component> Node::Release(Component* component) {
    return Extract(_components, component);
}

std::vector<Component*> Node::Components(bool recursive) const {
    std::vector<Component*> components;
    AppendComponents(components, recursive);
    return components;
}

// A node's own components come before those of its children, and callbacks run in that order.
void Node::AppendComponents(std::vector<Component*>& out, bool recursive) const {
    for (const auto& component : _components) out.push_back(component.get());
    if (!recursive) return;
    for (const auto& child : _children) child->AppendComponents(out, true);
}

}  // namespace tarnvale
