#pragma once

#include <functional>
#include <memory>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace tarnvale {

class Node;

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    OutBounce
};
enum class LoopType { Restart, PingPong };

float Eased(Ease ease, float progress);

/// A reference to a running animation of one value, or to a sequence of them. It plays from the next update on, whether
/// or not the reference is kept or its node is active, and stops silently when that node is destroyed. A tween reads
/// its start value when its turn comes. The default easing is `OutQuad`.
///
///     Tween::Sequence(node).Append(Tween::Scale(node, 1.2f, 0.1f)).Wait(1).Call([this] { Hide(0); });
class Tween {
public:
    static constexpr int kForever = -1;

    /// Refers to nothing; every operation on it is harmless.
    Tween() = default;

    /// Calls `apply` with the eased progress, 0 to 1.
    static Tween Progress(Node* owner, float seconds, std::function<void(float)> apply);
    static Tween Value(Node* owner, float from, float to, float seconds, std::function<void(float)> apply);
    static Tween Move(Node* node, const Vec3& to, float seconds);
    static Tween LocalMove(Node* node, const Vec3& to, float seconds);
    static Tween LocalMoveBy(Node* node, const Vec3& offset, float seconds);
    static Tween LocalMoveX(Node* node, float to, float seconds);
    static Tween LocalMoveY(Node* node, float to, float seconds);
    static Tween AnchoredMove(Node* node, Vec2 to, float seconds);
    static Tween Scale(Node* node, const Vec3& to, float seconds);
    static Tween Scale(Node* node, float to, float seconds) { return Scale(node, Vec3(to), seconds); }
    /// Turns by any angle about a world axis.
    static Tween RotateBy(Node* node, const Vec3& axis, float degrees, float seconds);
    /// Fades the node's canvas group or, without one, the colour of its image or text.
    static Tween Fade(Node* node, float alpha, float seconds);
    /// Changes the colour of the node's image or text.
    static Tween Tint(Node* node, const Color& to, float seconds);
    /// Jolts `vibrato` times a second, fading out, and ends where it began.
    static Tween ShakePosition(Node* node, float seconds, const Vec3& strength, int vibrato = 10);
    static Tween ShakeScale(Node* node, float seconds, const Vec3& strength, int vibrato = 10);

    static Tween Sequence(Node* owner);
    /// Plays `next` after everything so far.
    Tween Append(const Tween& next) const;
    /// Plays `other` together with what was appended last.
    Tween Join(const Tween& other) const;
    Tween Wait(float seconds) const;
    Tween Call(std::function<void()> action) const;

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// With `PingPong`, each way counts as one.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Ignores the time scale.
    Tween SetUnscaled() const;
    Tween OnComplete(std::function<void()> action) const;

    bool IsPlaying() const;
    /// With `complete` it jumps to its end first, callbacks included.
    void Kill(bool complete = false) const;
    /// Kills the tweens and sequences that this node owns.
    static void KillAll(const Node* owner, bool complete = false);

    struct State;

private:
    explicit Tween(const std::shared_ptr<State>& state) : _state(state) {}
    /// `begin` runs when the tween's turn first comes, and returns what applies the progress.
    static Tween Start(Node* owner, float seconds, std::function<std::function<void(float)>()> begin);
    template <class Get, class Set, class T>
    static Tween Towards(Node* node, Get get, Set set, T to, float seconds);
    Tween Change(const std::function<void(State&)>& change) const;

    std::weak_ptr<State> _state;
};

}  // namespace tarnvale
