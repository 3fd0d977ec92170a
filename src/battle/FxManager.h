#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "battle/SkillAttackCfg.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace tarnvale {

class Element;
class FxObj;
struct MagicBallSettings;

/// Hands out effect instances from a pool per template, takes them back, and launches and sweeps projectiles.
class FxManager : public Component {
public:
    static constexpr size_t kMaxParked = 5;

    /// An instance of `obj` or, without one, of the template at `szPrefab`; null when there is neither. A new one
    /// stands at the scene's root and a parked one where it was parked: the caller hangs it up (`AddFx`, a link).
    Node* InstantiateObj(const Element* obj, const Vec3& position, const Quat& rotation,
                         std::string_view szPrefab = {});
    /// Hides an instance and parks or destroys it. Nothing for one that is parked already.
    void ReleaseGameObject(Node* go);
    /// Puts an instance under the manager, keeping its world placement.
    void AddFx(Node* fx);
    /// Without `cfg`, the settings on the model of `from` are used, and without those the plain "FX/soul".
    FxObj* ShootMagicBall(IMolin* from, IMolin* to, const MagicBallSettings* cfg, std::optional<SkillAttackCfg> sac);
    uint32_t GenId() { return ++_id; }
    /// Freezes or releases the projectiles, and the particles and animators under the manager.
    void KOStop(bool bStop);
    /// Destroys what hangs under the manager and forgets the projectiles and the pool.
    void Clear();

    void OnUpdate() override;

    uint32_t _id = 0;
    std::vector<Handle<FxObj>> _listFx;
    std::unordered_map<const Element*, std::deque<Handle<Node>>> _dicFXPool;
    bool _bKOStop = false;

private:
    Node* TakeParked(const Element* obj);
    void Aim(Node& projectile, const IMolin& from, const IMolin* to, const MagicBallSettings& cfg) const;
};

/// The application's effect manager; null when there is none.
FxManager* Effects();
/// Its node, under which loose effects belong; null when there is none.
Node* EffectsNode();

}  // namespace tarnvale
