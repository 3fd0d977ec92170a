/*
 * Runs the game frame by frame: `Advance` moves the clock, calls the components in a fixed order
 * and then frees what was destroyed. The components to visit sit in `_ticking` as plain pointers,
 * so they must leave it before their memory goes. Callbacks may add, cancel or destroy things,
 * which is why the loops here work with indexes, copies and swapped-out lists. The functions of
 * `Time` use the same clock through `Clock`.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/host/Input.h"

namespace tarnvale {

namespace {

// After a stall the game slows down rather than running a burst of steps.
constexpr float kLongestFrame = 1.0f / 3;
// Absorbs the rounding of summed frame times, so that what is due in a frame runs in it.
constexpr double kSlack = 1e-5;

Scene* currentScene = nullptr;

Node* FirstActive(Node* node, std::string_view name) {
    // An inactive node hides everything below it, so its whole branch is skipped.
    if (!node->IsActiveSelf()) return nullptr;
    Node* found = node->Name() == name ? node : nullptr;
    for (int i = 0; !found && i < node->ChildCount(); ++i) found = FirstActive(node->Child(i), name);
    return found;
}

}  // namespace

Scene::Scene() : _root(new Node("")) {
    if (currentScene) throw std::logic_error("a scene exists already");
    currentScene = this;
    Input::Reset();
}

Scene::~Scene() {
    _root->Destroy();
    _timedCalls.clear();
    _endOfFrame.clear();
    // What the freed components held may use the scene once more as it goes.
    while (!_graveyard.empty()) std::exchange(_graveyard, {});
    _root->_children.clear();
    _root.reset();
    // Cleared last, since destructors run above may still call `Current`; `Exists` is already
    // false by then.
    currentScene = nullptr;
}

Scene& Scene::Current() {
    if (!currentScene) throw std::logic_error("no scene exists");
    return *currentScene;
}

bool Scene::Exists() {
    return currentScene && currentScene->_root && !currentScene->_root->IsDestroyed();
}

void Scene::KeepAcrossLoads(Node* node) {
    std::erase_if(_keptAcrossLoads, [](const Handle<Node>& kept) { return !kept; });
    if (node && !IsKeptAcrossLoads(node)) _keptAcrossLoads.emplace_back(node);
}

bool Scene::IsKeptAcrossLoads(const Node* node) const {
    return std::ranges::any_of(_keptAcrossLoads, [node](const Handle<Node>& kept) { return kept == node; });
}

Node* Scene::FindActive(std::string_view name) const {
    return FirstActive(Root(), name);
}

void Scene::Advance(float realSeconds) {
    Input::BeginFrame();
    ++_frameCount;
    _realTime += realSeconds;
    _unscaledDelta = std::min(realSeconds, kLongestFrame);
    // A frame of 1 s at scale 1 counts as 1/3 s: 16 steps of 0.02 run and about 0.013 stays in
    // `_unstepped`. The local copy is needed because `RunFixedSteps` overwrites `_delta`.
    const float frameDelta = _delta = _unscaledDelta * _scale;
    _now += frameDelta;
    _unstepped += frameDelta;

    // Without a callback this only runs the `OnStart` calls still owed, ahead of the fixed steps.
    Tick(nullptr);
    RunFixedSteps();
    _delta = frameDelta;
    Tick(&Component::OnUpdate);
    RunTimedCalls();
    Tick(&Component::OnLateUpdate);
    // Calls added while these run land in the emptied list and wait for the next frame.
    for (const auto& [owner, action] : std::exchange(_endOfFrame, {})) {
        if (owner) Log::Guarded(action);
    }
    Log::Deliver();

    // Held until the function returns, so that the next line can still read the components about
    // to be freed.
    const auto remains = std::exchange(_graveyard, {});
    // Clearing `_listed` along with the entry lets `StartTicking` list the component again later.
    std::erase_if(_ticking, [](Component* component) { return !(component->_listed = component->_running); });
}

void Scene::Run(float realSeconds) {
    for (long frames = std::lround(realSeconds / Time::kFixedStep); frames > 0; --frames) Advance();
}

void Scene::StartTicking(Component* component) {
    if (!std::exchange(component->_listed, true)) _ticking.push_back(component);
}

void Scene::Tick(void (Component::*callback)()) {
    // The list may grow during a callback; newcomers are visited in the same pass.
    for (size_t i = 0; i < _ticking.size(); ++i) {
        Component* component = _ticking[i];
        if (component->_running && !std::exchange(component->_started, true))
            Log::Guarded([&] { component->OnStart(); });
        // Tested again, since `OnStart` may have stopped the component.
        if (component->_running && callback) Log::Guarded([&] { (component->*callback)(); });
    }
}

void Scene::RunFixedSteps() {
    _delta = Time::kFixedStep;
    // The scale is read each time, so a step that sets it to 0 ends the loop.
    while (_scale > 0 && _unstepped + kSlack >= Time::kFixedStep) {
        _unstepped -= Time::kFixedStep;
        Tick(&Component::OnFixedUpdate);
    }
}

// Calls are marked first and taken out one at a time, since each may schedule or cancel others.
void Scene::RunTimedCalls() {
    std::erase_if(_timedCalls, [](const TimedCall& call) { return !call.owner; });
    for (TimedCall& call : _timedCalls) call.ripe = call.due <= _now + kSlack;
    // Ripe calls sort first, and among them the earliest due.
    const auto order = [](const TimedCall& call) { return std::pair(!call.ripe, call.due); };
    while (true) {
        const auto next = std::ranges::min_element(_timedCalls, {}, order);
        if (next == _timedCalls.end() || !next->ripe) return;
        // Copied, because the action may change the list that `next` points into.
        const TimedCall call = *next;
        // A repeating call thus runs at most once a frame: with period 0.1, due at 0.1 and the
        // clock at 0.33, it runs once and is next due at 0.2.
        next->ripe = false;
        next->due += call.period;
        if (call.period <= 0) _timedCalls.erase(next);
        if (call.owner) Log::Guarded(call.action);
    }
}

void Scene::Notify(const std::function<void(Component&)>& callback) {
    for (Component* component : FindComponents<Component>()) {
        if (!component->IsDestroyed()) Log::Guarded([&] { callback(*component); });
    }
}

void Scene::NotifyPause(bool paused) {
    Notify([&](Component& component) { component.OnApplicationPause(paused); });
}

void Scene::NotifyFocus(bool focused) {
    Notify([&](Component& component) { component.OnApplicationFocus(focused); });
}

void Scene::NotifyQuit() {
    Notify(&Component::OnApplicationQuit);
}

/// Lets the free functions of `Time` at the current scene's clock.
struct Clock {
    // Must stay the first member, as the references below are bound through it.
    Scene& scene = Scene::Current();
    double& now = scene._now;
    double& realTime = scene._realTime;
    float& delta = scene._delta;
    float& unscaledDelta = scene._unscaledDelta;
    float& scale = scene._scale;
    uint32_t& frameCount = scene._frameCount;
};

float Time::Delta() {
    return Clock().delta;
}
float Time::UnscaledDelta() {
    return Clock().unscaledDelta;
}
float Time::Now() {
    return static_cast<float>(Clock().now);
}
float Time::RealTime() {
    return static_cast<float>(Clock().realTime);
}
uint32_t Time::FrameCount() {
    return Clock().frameCount;
}
float Time::Scale() {
    return Clock().scale;
}
void Time::SetScale(float scale) {
    Clock().scale = std::max(scale, 0.0f);
}

}  // namespace tarnvale
