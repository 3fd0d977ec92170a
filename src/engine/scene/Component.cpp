/*
 * Moves components through their lifecycle and files their delayed calls with the scene. Changes
 * of state go through `Refresh`, which compares what should hold with what was last reported and
 * calls back only for the difference, so that repeated calls are harmless.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace tarnvale {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before it is attached, a component only notes the flag; `Node::Attach` refreshes it later.
    if (_node) Refresh();
}

void Component::Refresh() {
    if (!_created && !IsDestroyed() && _node->IsActiveInHierarchy()) {
        // Set before the callback, so that a nested refresh cannot create it twice. A disabled
        // component is created too.
        _created = true;
        Log::Guarded([&] { OnCreate(); });
    }
    // Worked out after `OnCreate`, which may have disabled or destroyed the component.
    const bool running = _enabled && !IsDestroyed() && _node->IsActiveInHierarchy();
    if (running == _running) return;
    _running = running;
    if (running && _ticks) Scene::Current().StartTicking(this);
    Log::Guarded([&] { running ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    if (IsDestroyed()) return;
    // Marking first makes the refresh see a component that must stop, so `OnDisable` comes before
    // `OnDestroy`.
    MarkDestroyed();
    Refresh();
    if (_created) Log::Guarded([&] { OnDestroy(); });
}

void Component::Destroy() {
    if (IsDestroyed()) return;
    Retire();
    Scene::Current().Bury(_node->Release(this));
}

void Component::Invoke(std::string_view name, float delay, std::function<void()> action) {
    // A period of 0 stands for a single call.
    InvokeRepeating(name, delay, 0, std::move(action));
}

void Component::InvokeRepeating(std::string_view name, float delay, float period, std::function<void()> action) {
    Scene& scene = Scene::Current();
    scene._timedCalls.push_back({this, std::string(name), scene._now + delay, period, std::move(action)});
}

void Component::CancelInvoke(std::string_view name) {
    std::erase_if(Scene::Current()._timedCalls,
                  [&](const auto& call) { return call.owner == this && call.name == name; });
}

void Component::CancelAllInvokes() {
    std::erase_if(Scene::Current()._timedCalls, [&](const auto& call) { return call.owner == this; });
}

bool Component::IsInvoking(std::string_view name) const {
    return std::ranges::any_of(Scene::Current()._timedCalls,
                               [&](const auto& call) { return call.owner == this && call.name == name; });
}

void Component::AtEndOfFrame(std::function<void()> action) {
    Scene::Current()._endOfFrame.emplace_back(this, std::move(action));
}

}  // namespace tarnvale
