/*
 * Animates node values over time and chains such animations into sequences. A started tween's
 * state sits in a list held by the current scene, while callers get only a weak reference through
 * which they configure, chain or kill it. On each update the player adds the frame's time to the
 * listed tweens and seeks them; seeking picks the cycle, applies the eased value and hands the
 * time on to the steps. A tween taken into a sequence leaves the list and is driven by that
 * sequence alone.
 */
#include "engine/animation/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/controls/Widget.h"
#include "engine/scene/Scene.h"

namespace tarnvale {

using Apply = std::function<void(float)>;

struct Tween::State {
    struct Step {
        float start;
        std::shared_ptr<State> tween;
        // Keeps a step that is over from being sought again in the same cycle; otherwise its
        // completion callback would run on every update.
        bool finished = false;
    };

    Handle<Node> owner;
    float length = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    // Emptied by its first run, which fills apply, so later loops reuse the start value that was
    // read then.
    std::function<Apply()> begin;
    Apply apply;
    std::function<void()> onComplete;
    std::vector<Step> steps;

    float elapsed = 0;
    int cycle = 0;
    bool stopped = false;
    /// A sequence has taken it over.
    bool nested = false;

    // The delay counts once, not per loop, and looping forever counts as one run: delay 0.5,
    // length 1 and 3 loops give 3.5, with kForever 1.5.
    float TotalLength() const { return delay + length * static_cast<float>(std::max(loops, 1)); }
    bool IsGone() const { return stopped || !owner; }

    /// Shows the tween as it is `time` after it was started; true once it is over.
    bool Seek(float time, const State& root) {
        if (IsGone()) return true;
        if (time < delay) return false;
        const bool over = loops != kForever && time >= TotalLength() - 1e-5f;
        const int wanted = over ? std::max(loops, 1) - 1 : length > 0 ? FloatToInt((time - delay) / length) : 0;
        // After a long frame the cycle shown last is first brought to its end, so that its
        // remaining steps still run. Cycles in between are skipped: with length 0.5 and no delay,
        // a jump from cycle 0 to time 1.2 shows cycle 0 at 0.5 and then cycle 2 at 0.2.
        if (wanted > cycle) ShowCycle(length, root);
        if (std::exchange(cycle, wanted) != wanted) {
            for (Step& step : steps) step.finished = false;
        }
        ShowCycle(over ? length : time - delay - static_cast<float>(cycle) * length, root);
        if (over && onComplete && !root.IsGone()) Log::Guarded(std::function(onComplete));
        return over;
    }

    void ShowCycle(float time, const State& root) {
        const bool backward = loopType == LoopType::PingPong && cycle % 2 == 1;
        if (backward) time = length - time;
        if (begin) apply = std::exchange(begin, {})();
        if (apply) apply(Eased(ease, length > 0 ? Clamp01(time / length) : 1));
        // The root is asked again before each step, because a step's callback may have killed it
        // or destroyed its owner.
        for (size_t i = 0; i < steps.size() && !root.IsGone(); ++i) {
            Step& step = steps[backward ? steps.size() - 1 - i : i];
            if (step.finished || (backward && time > step.start + step.tween->TotalLength())) continue;
            if (backward) {
                step.finished = time <= step.start;
                // Seek shows nothing before the delay is over, so the time is held at the delay to
                // reach the step's start value: with start 1 and delay 0.5, time 1.2 gives 0.2,
                // which is raised to 0.5.
                step.tween->Seek(std::max(time - step.start, step.tween->delay), root);
            } else if (time >= step.start) {
                step.finished = step.tween->Seek(time - step.start, root);
            }
        }
    }
};

namespace {

class TweenPlayer final : public Component {
public:
    std::vector<std::shared_ptr<Tween::State>> playing;

    void OnUpdate() override {
        std::erase_if(playing, [](const auto& tween) { return tween->nested || tween->IsGone(); });
        // A copy is walked, since callbacks may start tweens and so add to the list; those are
        // first played in the next update.
        for (const auto& tween : std::vector(playing)) {
            tween->elapsed += tween->unscaled ? Time::UnscaledDelta() : Time::Delta();
            // Starts as true, so that a tween whose guarded call ends without a result is stopped
            // instead of being tried again every frame.
            bool over = true;
            Log::Guarded([&] { over = tween->Seek(tween->elapsed, *tween); });
            tween->stopped |= over;
        }
    }
};

std::vector<std::shared_ptr<Tween::State>>& Playing() {
    return Scene::Current().Service<TweenPlayer>()->playing;
}

// Four parabolas of equal curvature, each lowest at middle / 2.75 with the value floor. They meet
// at 1, and at t = 1 the last gives 0.015625 + 0.984375 = 1.
float Bounce(float t) {
    const auto arc = [t](float middle, float floor) {
        return 7.5625f * (t - middle / 2.75f) * (t - middle / 2.75f) + floor;
    };
    return t < 1 / 2.75f      ? arc(0, 0)
           : t < 2 / 2.75f    ? arc(1.5f, 0.75f)
           : t < 2.5f / 2.75f ? arc(2.25f, 0.9375f)
                              : arc(2.625f, 0.984375f);
}

/// Zigzags through random offsets that die away.
Apply Shaker(float seconds, const Vec3& strength, int vibrato, std::function<void(const Vec3&)> offsetBy) {
    const int jolts = std::max(2, FloatToInt(seconds * static_cast<float>(vibrato)));
    // The first and last offsets stay zero, so that the shake starts and ends at rest. In between
    // the sign alternates and the reach shrinks: 0.5 seconds at 10 a second make 5 jolts with
    // reaches 1, -0.8, 0.6 and -0.4.
    std::vector<Vec3> offsets(jolts + 1, Vec3(0));
    for (int i = 1; i < jolts; ++i) {
        const float reach = (i % 2 ? 1.0f : -1.0f) * static_cast<float>(jolts - i + 1) / static_cast<float>(jolts);
        for (int axis = 0; axis < 3; ++axis)
            offsets[i][axis] = strength[axis] * reach * Random::Cosmetic().RangeF(-0.3f, 1);
    }
    return [=](float progress) {
        const float at = Clamp01(progress) * static_cast<float>(jolts);
        const int jolt = std::min(FloatToInt(at), jolts - 1);
        offsetBy(glm::mix(offsets[jolt], offsets[jolt + 1], at - static_cast<float>(jolt)));
    };
}

}  // namespace

float Eased(Ease ease, float t) {
    const auto back = [](float x, float overshoot) { return x * x * ((overshoot + 1) * x - overshoot); };
    constexpr float kOvershoot = 1.70158f;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - (1 - t) * (1 - t) * (1 - t);
        case Ease::InOutSine: return (1 - std::cos(glm::radians(180 * t))) / 2;
        case Ease::InBack: return back(t, kOvershoot);
        case Ease::OutBack: return 1 - back(1 - t, kOvershoot);
        case Ease::InOutBack:
            return t < 0.5f ? back(2 * t, kOvershoot * 1.525f) / 2 : 1 - back(2 - 2 * t, kOvershoot * 1.525f) / 2;
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

Tween Tween::Start(Node* owner, float seconds, std::function<Apply()> begin) {
    if (!owner || owner->IsDestroyed()) return {};
    const auto state = std::make_shared<State>();
    state->owner = owner;
    state->length = std::max(seconds, 0.0f);
    state->begin = std::move(begin);
    return Tween(Playing().emplace_back(state));
}

template <class Get, class Set, class T>
Tween Tween::Towards(Node* node, Get get, Set set, T to, float seconds) {
    return Start(node, seconds, [=]() -> Apply {
        // The start value is read here, when the turn comes. At exactly 1 the target itself is
        // set, so no rounding error remains; before that, an overshooting easing may carry the
        // value past either end.
        return [=, from = T(std::invoke(get, node))](float t) {
            std::invoke(set, node, t == 1 ? to : from + (to - from) * t);
        };
    });
}

Tween Tween::Progress(Node* owner, float seconds, Apply apply) {
    return Start(owner, seconds, [apply] { return apply; });
}

Tween Tween::Value(Node* owner, float from, float to, float seconds, Apply apply) {
    return Progress(owner, seconds, [=](float t) { apply(std::lerp(from, to, t)); });
}

Tween Tween::Move(Node* node, const Vec3& to, float seconds) {
    return Towards(node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween Tween::LocalMove(Node* node, const Vec3& to, float seconds) {
    return Towards(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween Tween::LocalMoveBy(Node* node, const Vec3& offset, float seconds) {
    return Start(node, seconds, [=]() -> Apply {
        return [=, from = node->LocalPosition()](float t) { node->SetLocalPosition(from + offset * t); };
    });
}

namespace {

auto AxisOf(int axis) {
    return [axis](const Node* node) { return node->LocalPosition()[axis]; };
}

auto AxisSetter(int axis) {
    // The other axes are read afresh and written back unchanged, so LocalMoveX and LocalMoveY can
    // run on one node together.
    return [axis](Node* node, float value) {
        Vec3 position = node->LocalPosition();
        position[axis] = value;
        node->SetLocalPosition(position);
    };
}

float AlphaOf(const Node* node) {
    if (const auto* group = node->GetComponent<CanvasGroup>()) return group->Alpha();
    const auto* graphic = node->GetComponent<Graphic>();
    return graphic ? graphic->Alpha() : 1;
}

void SetAlphaOf(Node* node, float alpha) {
    // Has to choose in the same order as AlphaOf, or a fade would read one alpha and change
    // another. A node with neither component gets a canvas group.
    auto* graphic = node->GetComponent<CanvasGroup>() ? nullptr : node->GetComponent<Graphic>();
    graphic ? graphic->SetAlpha(alpha) : node->GetOrAddComponent<CanvasGroup>()->SetAlpha(alpha);
}

}  // namespace

Tween Tween::LocalMoveX(Node* node, float to, float seconds) {
    return Towards(node, AxisOf(0), AxisSetter(0), to, seconds);
}

Tween Tween::LocalMoveY(Node* node, float to, float seconds) {
    return Towards(node, AxisOf(1), AxisSetter(1), to, seconds);
}

Tween Tween::AnchoredMove(Node* node, Vec2 to, float seconds) {
    return Towards(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, seconds);
}

Tween Tween::Scale(Node* node, const Vec3& to, float seconds) {
    return Towards(
        node, &Node::LocalScale, [](Node* target, const Vec3& scale) { target->SetLocalScale(scale); }, to, seconds);
}

Tween Tween::RotateBy(Node* node, const Vec3& axis, float degrees, float seconds) {
    return Start(node, seconds, [=]() -> Apply {
        // The angle is scaled instead of blending two rotations, so 720 degrees make two full
        // turns.
        return [=, from = node->Rotation()](float t) { node->SetRotation(AngleAxis(degrees * t, axis) * from); };
    });
}

Tween Tween::Fade(Node* node, float alpha, float seconds) {
    return Towards(node, AlphaOf, SetAlphaOf, alpha, seconds);
}

Tween Tween::Tint(Node* node, const Color& to, float seconds) {
    return Start(node, seconds, [=]() -> Apply {
        const Handle<Graphic> graphic = node->Require<Graphic>();
        return [=, from = graphic->GetColor()](float t) {
            if (graphic) graphic->SetColor(Lerp(from, to, t));
        };
    });
}

Tween Tween::ShakePosition(Node* node, float seconds, const Vec3& strength, int vibrato) {
    const auto begin = [=] {
        return Shaker(seconds, strength, vibrato,
                      [=, rest = node->LocalPosition()](const Vec3& by) { node->SetLocalPosition(rest + by); });
    };
    // The default easing would crowd the jolts into the beginning; Linear spaces them evenly.
    return Start(node, seconds, begin).SetEase(Ease::Linear);
}

Tween Tween::ShakeScale(Node* node, float seconds, const Vec3& strength, int vibrato) {
    const auto begin = [=] {
        return Shaker(seconds, strength, vibrato,
                      [=, rest = node->LocalScale()](const Vec3& by) { node->SetLocalScale(rest + by); });
    };
    return Start(node, seconds, begin).SetEase(Ease::Linear);
}

Tween Tween::Sequence(Node* owner) {
    // Has no length until steps are added, so a sequence left empty is over at the next update.
    return Start(owner, 0, {});
}

Tween Tween::Change(const std::function<void(State&)>& change) const {
    if (const auto state = _state.lock()) change(*state);
    return *this;
}

namespace {

// Reads the step's length now, so its delay and loops have to be set before: a sequence of length
// 1 grows to 1.7 by a step with delay 0.2 and length 0.5. An empty reference adds nothing.
void Nest(Tween::State& sequence, const std::shared_ptr<Tween::State>& step, float start) {
    if (!step) return;
    step->nested = true;
    sequence.steps.push_back({start, step});
    sequence.length = std::max(sequence.length, start + step->TotalLength());
}

}  // namespace

Tween Tween::Append(const Tween& next) const {
    return Change([&](State& state) { Nest(state, next._state.lock(), state.length); });
}

// The step added last may also be a wait: Append(a).Wait(1).Join(b) starts b when a ends.
Tween Tween::Join(const Tween& other) const {
    return Change(
        [&](State& state) { Nest(state, other._state.lock(), state.steps.empty() ? 0 : state.steps.back().start); });
}

Tween Tween::Wait(float seconds) const {
    return Change([&](State& state) { Append(Start(state.owner, seconds, {})); });
}

Tween Tween::Call(std::function<void()> action) const {
    // A step of length zero is over as soon as it is reached, and its completion runs the action.
    return Change([&](State& state) { Append(Start(state.owner, 0, {}).OnComplete(std::move(action))); });
}

Tween Tween::SetEase(Ease ease) const {
    return Change([&](State& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return Change([&](State& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return Change([&](State& state) {
        state.loops = count;
        state.loopType = type;
    });
}

// Only the player reads this flag, so for the steps of a sequence the sequence's own setting
// counts.
Tween Tween::SetUnscaled() const {
    return Change([](State& state) { state.unscaled = true; });
}

Tween Tween::OnComplete(std::function<void()> action) const {
    return Change([&](State& state) { state.onComplete = std::move(action); });
}

bool Tween::IsPlaying() const {
    const auto state = _state.lock();
    return state && !state->IsGone();
}

void Tween::Kill(bool complete) const {
    Change([&](State& state) {
        // The end is shown by a copy, so that a callback which kills this tween again finds it stopped.
        State ending = state;
        state.stopped = true;
        // A tween that loops forever has no end to jump to and is merely stopped.
        if (complete && ending.loops != kForever) ending.Seek(ending.TotalLength(), ending);
    });
}

void Tween::KillAll(const Node* owner, bool complete) {
    if (!Scene::Exists()) return;
    for (const auto& state : std::vector(Playing())) {
        // Steps are left to the sequence that holds them, even when this node owns them.
        if (state->owner == owner && !state->nested) Tween(state).Kill(complete);
    }
}

}  // namespace tarnvale
