#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/world/Visual.h"

namespace tarnvale {

class Sprite;

/// A burst or stream of pictures that move in the node's space. Each particle's path is a formula of the system's
/// clock, so nothing is simulated. Activating the node plays it from the start. docs/content.md lists the attributes.
class ParticleSystem : public Visual {
public:
    void Configure(const Element& element);
    void OnEnable() override;
    void OnUpdate() override;
    void Draw(DrawList& list) override;

    /// Goes on after `Pause`; starts anew after `Stop`.
    void Play();
    void Pause() { _paused = true; }
    /// Ends the emission; the particles already out finish their lives.
    void Stop();
    bool IsPaused() const { return _paused; }
    /// Seconds until one round is over.
    float Duration() const { return _delay + _emitFor + _life; }
    float StartLifetime() const { return _life; }

private:
    enum class Facing { Camera, Ground, Upright, Motion };
    struct Particle;

    void Restart();
    Particle Launch(int index, int round) const;
    Vec3 PlaceAt(const Particle& particle, float age) const;
    void DrawParticle(DrawList& list, const Particle& particle, float age) const;

    const Sprite* _picture = nullptr;
    std::vector<Color> _colors;
    std::vector<float> _sizes;
    Facing _facing = Facing::Camera;
    int _count = 1;
    bool _loop = false;
    bool _onTop = false;
    float _delay = 0;
    float _emitFor = 0;
    float _life = 1;
    float _glow = 0;
    float _stretch = 1;
    float _vary = 0;
    Vec3 _at{0};
    Vec3 _area{0};
    float _ring = 0;
    Vec3 _velocity{0};
    Vec3 _burst{0};
    float _drag = 0;
    float _gravity = 0;
    float _orbit = 0;
    float _angle = 0;
    float _spin = 0;

    float _clock = 0;
    float _stoppedAt = 0;
    bool _paused = false;
    uint64_t _seed = 0;
};

}  // namespace tarnvale
