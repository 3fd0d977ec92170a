/*
 * Draws every particle straight from the clock, with no state kept per particle. OnUpdate only
 * moves the clock. Draw works out which particles are alive, Launch rebuilds each one's starting
 * values from the seed, and PlaceAt turns these and an age into a world position. Since the seed
 * changes only in Restart, a particle gets the same values in every frame of its life.
 */
#include "engine/world/ParticleSystem.h"

#include <cmath>
#include <limits>

#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "engine/world/DrawList.h"

namespace tarnvale {
namespace {

// Launch spaces its seeds by this number, so a count above it would give particles of neighbouring
// rounds the same seed.
constexpr int kMaxParticles = 1000;
constexpr float kGoldenTurn = 0.618034f;
constexpr float kNever = std::numeric_limits<float>::infinity();

/// The value a share of the way along evenly spread keys.
template <class T, class Mix>
T Along(const std::vector<T>& keys, float share, Mix mix) {
    // With 3 keys and a share of 0.75 the place is 1.5, halfway between keys 1 and 2. At a share
    // of 1 the index is already the last, hence the min below. The keys must not be empty, which
    // Configure ensures.
    const float place = Clamp01(share) * static_cast<float>(keys.size() - 1);
    const auto index = static_cast<size_t>(place);
    return mix(keys[index], keys[std::min(index + 1, keys.size() - 1)], place - static_cast<float>(index));
}

}  // namespace

struct ParticleSystem::Particle {
    Vec3 start;
    Vec3 velocity;
    float scale;
    float angle;
};

void ParticleSystem::Configure(const Element& element) {
    _picture = element.Picture("picture");
    _colors = element.Colours("colors");
    if (_colors.empty()) _colors = {Color::White()};
    _sizes = element.Floats("sizes");
    if (_sizes.empty()) _sizes = {1};
    // The names must stand in the order of the Facing enumerators, as the index is cast.
    _facing = static_cast<Facing>(element.Choice("facing", {"camera", "ground", "upright", "motion"}));
    _count = element.Int("count", 1);
    _loop = element.Bool("loop");
    _onTop = element.Bool("on-top");
    _delay = element.Float("delay");
    _life = element.Float("life", 1);
    // A loop spreads its launches over exactly one life, so each particle starts again as its last
    // round ends and the stream has no gaps.
    _emitFor = _loop ? _life : element.Float("emit-for");
    _glow = element.Float("glow");
    _stretch = element.Float("stretch", 1);
    _vary = element.Float("vary");
    _at = element.Vector3("at");
    _area = element.Vector3("area");
    _ring = element.Float("ring");
    _velocity = element.Vector3("velocity");
    _burst = element.Vector3("burst");
    _drag = element.Float("drag");
    _gravity = element.Float("gravity");
    _orbit = element.Float("orbit");
    _angle = element.Float("angle");
    _spin = element.Float("spin");
    if (_life <= 0 || _count > kMaxParticles) element.Fail("needs a life above 0 and a count of at most 1000");
}

void ParticleSystem::OnEnable() {
    Visual::OnEnable();
    Restart();
}

void ParticleSystem::Restart() {
    _clock = 0;
    _stoppedAt = kNever;
    _paused = false;
    _seed = Random::Cosmetic().Next();
}

void ParticleSystem::OnUpdate() {
    if (!_paused) _clock += Time::Delta();
}

void ParticleSystem::Play() {
    // After a Stop the old clock is of no use, so play begins again with a new seed; after a Pause
    // the clock just runs on.
    if (_stoppedAt != kNever) Restart();
    _paused = false;
}

void ParticleSystem::Stop() {
    // The min keeps the time of the first Stop when it is called again.
    _stoppedAt = std::min(_stoppedAt, _clock);
}

void ParticleSystem::Draw(DrawList& list) {
    if (!_loop && _clock > Duration()) return;
    for (int i = 0; i < _count; ++i) {
        const float sinceFirst = _clock - _delay - _emitFor * static_cast<float>(i) / static_cast<float>(_count);
        // A stream is in full flow from its first frame.
        const float round = _loop ? std::floor(sinceFirst / _life) : 0;
        // With a life of 2 and a count of 4, particle 1 of a loop is at clock 3 in round 1 with an
        // age of 0.5. At clock 0 it is in round -1 with an age of 1.5, so it already shows.
        const float age = sinceFirst - round * _life;
        // The clock less the age is the time of birth, so a Stop hides only later births. The
        // delay needs its own test because negative rounds give valid ages before it is over.
        if (age < 0 || age >= _life || _clock < _delay || _clock - age > _stoppedAt) continue;
        DrawParticle(list, Launch(i, FloatToInt(round)), age);
    }
}

ParticleSystem::Particle ParticleSystem::Launch(int index, int round) const {
    // Index and round together pick the seed. The round is widened to 64 bits first, so the
    // product cannot overflow an int.
    Random random(Random(_seed + static_cast<uint64_t>(int64_t{round} * kMaxParticles + index)).Next());
    const auto either = [&] { return random.RangeF(-1, 1); };
    // A burst is spread evenly around the vertical; a stream jumps about it, so that any few in a row surround it.
    const float step = _emitFor > 0 ? kGoldenTurn : 1 / static_cast<float>(_count);
    // In a burst of 4 without variation, particle 1 gets a quarter turn, 90 degrees.
    const float turn = (static_cast<float>(index) + either() * _vary) * step;
    const Vec3 outward = AngleAxis(360 * turn, kUp) * kForward;
    const float rise = either();
    // Rise and the root make a direction of length 1, such as 0.6 up and 0.8 outward, spread over
    // a whole sphere. A burst without height stays flat.
    const Vec3 direction = _burst.y == 0 ? outward : outward * std::sqrt(1 - rise * rise) + kUp * rise;
    return {_at + Vec3{either(), either(), either()} * _area + outward * _ring,
            (_velocity + direction * _burst) * (1 + either() * _vary), 1 + either() * _vary,
            _angle + (_spin == 0 ? 0 : either() * 360 * _vary)};
}

Vec3 ParticleSystem::PlaceAt(const Particle& particle, float age) const {
    // The velocity fades exponentially and this is its integral: with a drag of 2 a particle never
    // gets further than half a second of its first velocity. Zero drag is split off to avoid
    // dividing by it.
    const float travelled = _drag > 0 ? (1 - std::exp(-_drag * age)) / _drag : age;
    const Vec3 place = particle.start + particle.velocity * travelled - kUp * (_gravity * age * age / 2);
    return GetNode()->TransformPoint(_orbit == 0 ? place : AngleAxis(_orbit * age, kUp) * place);
}

void ParticleSystem::DrawParticle(DrawList& list, const Particle& particle, float age) const {
    const Vec3 center = PlaceAt(particle, age);
    const float size = Along(_sizes, age / _life, [](float a, float b, float t) { return a + (b - a) * t; }) *
                       particle.scale * glm::length(Vec3(GetNode()->WorldMatrix()[0]));
    // Generous enough for any rotation: at size 1 and stretch 3 a corner is about 1.58 from the
    // center, and the reach is 3.
    const float reach = size * std::max(_stretch, 1.0f);
    if (!list.Sees({center - reach, center + reach})) return;

    Vec3 right = list.facing * kRight;
    Vec3 up = list.facing * kUp;
    if (_facing == Facing::Ground) {
        right = GetNode()->Right();
        up = GetNode()->Forward();
    } else if (_facing == Facing::Upright) {
        up = kUp;
    } else if (_facing == Facing::Motion) {
        // The direction of flight is taken from the place one fixed step ahead, so drag, gravity,
        // orbit and the node's transform are all in it.
        up = Normalized(PlaceAt(particle, age + Time::kFixedStep) - center);
        right = Normalized(glm::cross(up, center - list.eye));
    }
    const float angle = glm::radians(particle.angle + _spin * age);
    const float cos = std::cos(angle) * size / 2;
    const float sin = std::sin(angle) * size / 2;
    DrawList::Quad& quad = list.AddQuad(center, right * cos + up * sin, (up * cos - right * sin) * _stretch,
                                        Along(_colors, age / _life, Lerp));
    quad.sprite = _picture;
    quad.glow = _glow;
    quad.order = _onTop ? 1 : _facing == Facing::Ground ? -1 : 0;
}

}  // namespace tarnvale
