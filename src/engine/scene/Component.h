#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Handle.h"

namespace tarnvale {

class Node;
class Widget;

/// Behaviour attached to a node, which owns it. An exception ends only the callback that threw it.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Node* GetNode() const { return _node; }
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the hierarchy.
    bool IsRunning() const { return _running; }
    /// Whether `OnCreate` has run.
    bool IsCreated() const { return _created; }
    /// Takes the component off its node at once and frees it when the frame ends.
    void Destroy();

    /// Calls `action` after `delay` seconds of game time, also while the node is inactive, unless this component is
    /// destroyed first. Several calls may be pending under one name; a running call no longer counts as pending.
    void Invoke(std::string_view name, float delay, std::function<void()> action);
    void InvokeRepeating(std::string_view name, float delay, float period, std::function<void()> action);
    void CancelInvoke(std::string_view name);
    void CancelAllInvokes();
    bool IsInvoking(std::string_view name) const;
    /// Calls `action` once this frame's updates have run; from inside such a call, once the next frame's have.
    void AtEndOfFrame(std::function<void()> action);

    /// Runs once, when the node is first active in the hierarchy; a template is complete by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Runs once, before the first update.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Runs inside `Destroy`, and only if `OnCreate` has run.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

    /// The canvas asks every component of the interface this several times a frame, which a cast made slow.
    virtual Widget* AsWidget() { return nullptr; }

private:
    friend class Node;
    friend class Scene;

    /// Brings the lifecycle in line with the node's activity and the enabled flag.
    void Refresh();
    void Retire();

    Node* _node = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _ticks = false;
    bool _listed = false;
};

}  // namespace tarnvale
