#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/MagicBallConfig.h"
#include "battle/SkillAttackCfg.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace tarnvale {

enum _eFxType : int32_t { eFxTypeEffect, eFxTypeMagicBall, eFxTypeMagicBallJustEffect };

/// Flies a projectile. `<FxObj/>` has no attributes; the effect manager adds one where a template lacks it.
class FxObj : public Component {
public:
    /// `fLive` is the flight time in seconds, 0 for no limit. Without `sac` the projectile deals nothing.
    void Init(uint32_t id, float fLive, IMolin* from, IMolin* to, _eFxType type, std::optional<SkillAttackCfg> sac);
    void SetPosition(const Vec3& pos);
    void SetMagicBallCfg(const MagicBallSettings* cfg);
    bool isDestory() const { return _bDestory; }
    void KOStop(bool bStop) { _bKOStop = bStop; }
    /// Returns the projectile to the pool.
    void Destory();

    void OnUpdate() override;

    uint32_t _id = 0;
    _eFxType _type = eFxTypeEffect;
    UnitRef _from;
    UnitRef _to;
    float _fLive = 0;
    bool _bDestory = false;
    std::optional<SkillAttackCfg> _skillattackcfg;
    std::optional<MagicBallSettings> _cfgMagicBall;
    Vec3 _vInitMoveDir{0};
    std::vector<uint32_t> _listDamage;  ///< The ids of the units already hit.
    bool _bKOStop = false;

private:
    void FlyLevel(float dt);
    void StrikeTouchedEnemies();
    void FlyHoming(float dt);
    void Strike(IMolin* unit);
    void ShowHitEffect() const;
};

}  // namespace tarnvale
