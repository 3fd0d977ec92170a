#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tarnvale {

class Element;

/// Layers are named; "Default" is 0 and a name gets its number, below 32, on first use.
int LayerByName(std::string_view name);
inline uint32_t LayerMask(std::string_view name) {
    return 1u << LayerByName(name);
}

/// A named place in the scene tree. It owns its children and components; sibling order is draw and hit order.
///
/// Every node has a transform and, for the interface, an anchored rectangle: the anchors are fractions of the parent's
/// rectangle, the pivot a fraction of its own. A 3D node simply has a rectangle of no size.
class Node final : public Tracked {
public:
    /// A new active node, last under `parent`, or under the scene's root.
    static Node* Create(std::string_view name, Node* parent = nullptr);
    ~Node();
    /// Takes the node and everything below it out of the scene at once, and frees them when the frame ends.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();

    const std::string& Name() const { return _name; }
    void SetName(std::string_view name) { _name = name; }
    /// The names from below `ancestor` (the scene's root by default) down to this node.
    std::string Path(const Node* ancestor = nullptr) const;
    /// The template element this node was built from, if any.
    const Element* Source() const { return _source; }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    void SetLayerRecursively(int layer);

    // The tree. Searches include inactive nodes.

    Node* Parent() const { return _parent; }
    /// Null means the scene's root. The local placement is kept unless `keepWorldPlacement` asks otherwise.
    void SetParent(Node* parent, bool keepWorldPlacement = false);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Null when out of range.
    Node* Child(int index) const { return index >= 0 && index < ChildCount() ? _children[index].get() : nullptr; }
    /// A copy, safe to walk while the tree changes.
    std::vector<Node*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
    /// Also true for the node itself.
    bool IsInside(const Node* ancestor) const;

    /// The node at a path of child names joined by "/", or null. The empty path is this node.
    Node* Find(std::string_view path) const;
    /// The first node of that name anywhere below, depth first, or null.
    Node* FindDescendant(std::string_view name) const;
    /// As `Find`, but what is missing throws an error naming the template file and the path.
    Node* Require(std::string_view path) const;
    template <class T>
    T* Find(std::string_view path) const {
        const Node* node = Find(path);
        return node ? node->GetComponent<T>() : nullptr;
    }
    template <class T>
    T* Require(std::string_view path = "") const {
        T* component = Require(path)->GetComponent<T>();
        if (!component) ThrowMissing(path, &typeid(T));
        return component;
    }

    // Components.

    /// On an active node the component's `OnCreate` and `OnEnable` have run when this returns.
    template <std::derived_from<Component> T, class... Args>
    T* AddComponent(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(std::unique_ptr<Component>(component), !kHasNoUpdates<T>);
        return component;
    }
    /// `T` may be any base of a component, an interface included.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T* GetOrAddComponent() {
        T* component = GetComponent<T>();
        return component ? component : AddComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        return OfType<T>(Components(false));
    }
    /// This node's and its descendants', depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        return OfType<T>(Components(true));
    }
    template <class T>
    T* GetComponentInChildren() const {
        T* found = GetComponent<T>();
        for (size_t i = 0; !found && i < _children.size(); ++i) found = _children[i]->GetComponentInChildren<T>();
        return found;
    }
    /// This node's or the nearest ancestor's.
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }
    int ComponentCount() const { return static_cast<int>(_components.size()); }
    Component* ComponentAt(int index) const { return _components[index].get(); }

    // The transform. Under a canvas, world positions are screen pixels with y up.

    Vec3 LocalPosition() const { return _offset + Vec3(AnchorPoint(), 0); }
    void SetLocalPosition(const Vec3& position);
    const Quat& LocalRotation() const { return _rotation; }
    void SetLocalRotation(const Quat& rotation);
    Vec3 LocalEuler() const { return ToEuler(_rotation); }
    void SetLocalEuler(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }
    const Vec3& LocalScale() const { return _scale; }
    void SetLocalScale(const Vec3& scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    const Mat4& WorldMatrix() const;
    Vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(const Vec3& position);
    Quat Rotation() const { return _parent ? _parent->Rotation() * _rotation : _rotation; }
    void SetRotation(const Quat& rotation);
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetEuler(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }
    Vec3 WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    /// A zero direction is ignored.
    void SetForward(const Vec3& direction);
    void LookAt(const Vec3& point) { SetForward(point - Position()); }
    /// Turns about one of the node's own axes.
    void Rotate(const Vec3& axis, float degrees) { SetLocalRotation(_rotation * AngleAxis(degrees, axis)); }
    /// Orbits a world point about a world axis.
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
    Vec3 TransformPoint(const Vec3& local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(const Vec3& world) const;

    // The rectangle.

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    /// The pivot's offset from its place between the anchors.
    Vec2 AnchoredPosition() const { return _offset; }
    void SetAnchoredPosition(Vec2 position);
    /// The size beyond the span of the anchors; with anchors on one point, the size.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 size);
    Vec2 Size() const;
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    /// The rectangle around the pivot, in the node's own space.
    Rect LocalRect() const { return {-_pivot * Size(), (1.0f - _pivot) * Size()}; }
    Rect WorldRect() const { return LocalRect().Transformed(WorldMatrix()); }
    /// This node's rectangle in the space of `other`.
    Rect BoundsIn(const Node* other) const;

private:
    friend class Component;
    friend class Scene;
    friend class Element;

    using Callback = void (Component::*)();
    // Only components that override an update are visited each frame.
    template <class T>
    static constexpr bool kHasNoUpdates = requires {
        requires std::same_as<decltype(&T::OnStart), Callback>;
        requires std::same_as<decltype(&T::OnFixedUpdate), Callback>;
        requires std::same_as<decltype(&T::OnUpdate), Callback>;
        requires std::same_as<decltype(&T::OnLateUpdate), Callback>;
    };

    template <class T>
    static std::vector<T*> OfType(const std::vector<Component*>& components) {
        std::vector<T*> matches;
        for (Component* component : components) {
            if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }

    explicit Node(std::string_view name) : _name(name) {}
    void Attach(std::unique_ptr<Component> component, bool ticks);
    std::unique_ptr<Component> Release(Component* component);
    std::unique_ptr<Node> LeaveParent();
    std::vector<Component*> Components(bool recursive) const;
    void AppendComponents(std::vector<Component*>& out, bool recursive) const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void MarkTreeDestroyed();
    void Invalidate();
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;
    [[noreturn]] void ThrowMissing(std::string_view path, const std::type_info* component) const;

    std::string _name;
    Node* _parent = nullptr;
    const Element* _source = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    int _layer = 0;

    Vec3 _offset{0};
    Quat _rotation{1, 0, 0, 0};
    Vec3 _scale{1};
    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _sizeDelta{0};

    // While a node is stale, so is everything below it.
    mutable bool _stale = true;
    mutable Vec2 _size{0};
    mutable Mat4 _world{1};
};

}  // namespace tarnvale
