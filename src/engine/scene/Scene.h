#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace tarnvale {

/// The tree of nodes and the clock that drives it. One exists at a time, on the main thread; it needs no display.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene& Current();
    static bool Exists();

    Node* Root() const { return _root.get(); }
    /// The first active node of that name anywhere, or null.
    Node* FindActive(std::string_view name) const;
    /// Every `T` on an active node.
    template <class T>
    std::vector<T*> FindComponents() const {
        std::vector<T*> found = _root->GetComponentsInChildren<T>();
        std::erase_if(found, [](const T* component) { return !component->GetNode()->IsActiveInHierarchy(); });
        return found;
    }
    /// The scene's one component of a kind that serves the others, made on first use.
    template <class T>
    T* Service() {
        return _root->GetOrAddComponent<T>();
    }

    /// Runs one frame that took `realSeconds`: starts, the fixed steps that fall in it, updates, timed calls, late
    /// updates and end-of-frame calls; then frees what was destroyed.
    void Advance(float realSeconds = Time::kFixedStep);
    /// Advances by frames of one fixed step.
    void Run(float realSeconds);

    /// The components that a frame visits: those of active nodes that have started or will. Inactive ones cost nothing.
    size_t TickingCount() const { return _ticking.size(); }

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

    /// Marks a node at the root to outlive `LoadScene`.
    void KeepAcrossLoads(Node* node);
    bool IsKeptAcrossLoads(const Node* node) const;

    /// The drawing surface in pixels.
    Vec2 ScreenSize() const { return _screenSize; }
    void SetScreenSize(Vec2 size) { _screenSize = size; }

private:
    friend class Component;
    friend class Node;
    friend struct Clock;

    struct TimedCall {
        Handle<Component> owner;
        std::string name;
        double due;
        float period;
        std::function<void()> action;
        bool ripe = false;
    };

    void StartTicking(Component* component);
    void Tick(void (Component::*callback)());
    void RunFixedSteps();
    void RunTimedCalls();
    void Notify(const std::function<void(Component&)>& callback);
    void Bury(std::shared_ptr<void> remains) { _graveyard.push_back(std::move(remains)); }

    std::unique_ptr<Node> _root;
    std::vector<Handle<Node>> _keptAcrossLoads;
    std::vector<Component*> _ticking;
    std::vector<TimedCall> _timedCalls;
    std::vector<std::pair<Handle<Component>, std::function<void()>>> _endOfFrame;
    std::vector<std::shared_ptr<void>> _graveyard;
    Vec2 _screenSize{1280, 720};

    double _now = 0;
    double _realTime = 0;
    double _unstepped = 0;
    float _delta = 0;
    float _unscaledDelta = 0;
    float _scale = 1;
    uint32_t _frameCount = 0;
};

inline Vec2 ScreenSize() {
    return Scene::Current().ScreenSize();
}

}  // namespace tarnvale
