/*
 * Moves a projectile and deals its blow through the unit that fired it. After `Init`, `OnUpdate`
 * picks one of two flights by the settings: with a lifetime it flies straight and can strike
 * enemies it touches, without one it follows its target and strikes on arrival. The end is only
 * marked in `_bDestory`; the effect manager sees the mark and returns the node to the pool.
 */
#include "battle/FxObj.h"

#include <algorithm>

#include "battle/BattleRules.h"
#include "battle/FxManager.h"
#include "battle/IMolin.h"
#include "battle/ModelInfo.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/world/Physics.h"
#include "model/IRole.h"

namespace tarnvale {

namespace {
constexpr float kArrivalDistance = 0.05f;
constexpr float kLeastSquaredLength = 1e-10f;
}  // namespace

void FxObj::Init(uint32_t id, float fLive, IMolin* from, IMolin* to, _eFxType type, std::optional<SkillAttackCfg> sac) {
    _id = id;
    _fLive = fLive;
    _from = from;
    _to = to;
    _type = type;
    _skillattackcfg = std::move(sac);
    _bDestory = false;
    // A zero direction tells `FlyLevel` to take a new one, so a reused projectile does not keep
    // its former course.
    _vInitMoveDir = Vec3(0);
}

void FxObj::SetPosition(const Vec3& pos) {
    GetNode()->SetPosition(pos);
}

void FxObj::SetMagicBallCfg(const MagicBallSettings* cfg) {
    _cfgMagicBall = cfg ? std::optional(*cfg) : std::nullopt;
}

void FxObj::Destory() {
    if (Effects()) Effects()->ReleaseGameObject(GetNode());
}

void FxObj::OnUpdate() {
    if (_bDestory || _bKOStop) return;
    const float dt = Time::Delta();
    if (_fLive > 0) {
        // Clamping makes the comparison with 0 reliable: with 0.01 s left and a step of 0.016 s
        // the rest becomes 0. The projectile still moves and can strike in this last step.
        _fLive = std::max(_fLive - dt, 0.0f);
        _bDestory = _fLive == 0;
    }
    if (_type == eFxTypeEffect) return;
    if (_cfgMagicBall && _cfgMagicBall->_fLifeMS != 0) {
        FlyLevel(dt);
    } else {
        FlyHoming(dt);
    }
}

void FxObj::FlyLevel(float dt) {
    // The direction is fixed on the first update, so the projectile does not turn when its target
    // walks away.
    if (glm::dot(_vInitMoveDir, _vInitMoveDir) < kLeastSquaredLength && _to) _vInitMoveDir = GetNode()->Forward();
    SetPosition(GetNode()->Position() + Normalized(_vInitMoveDir) * (dt * _cfgMagicBall->_fMoveSpeed));
    if (_cfgMagicBall->_bCollideDamage) StrikeTouchedEnemies();
}

void FxObj::StrikeTouchedEnemies() {
    const IRole* enemies = _from ? _from->GetEnemySide() : nullptr;
    const auto* own = GetNode()->GetComponent<BoxCollider>();
    if (!enemies || !own) return;
    // The tutorial's scripted blow hits everybody, wherever they stand.
    const IRole* aimedAt = _to ? _to->GetOwner() : nullptr;
    const bool scripted = aimedAt && aimedAt->GetWillbeKillByFixSKillIdForLearn() != 0;

    for (const auto& enemy : enemies->GetLiveTeamMemberList()) {
        const Node* model = enemy->GetTransform();
        const auto* body = model ? model->GetComponent<BoxCollider>() : nullptr;
        // The list of ids lasts for the whole flight, so an enemy whose box overlaps the
        // projectile for several frames is hit once.
        if (!body || enemy->IsDead() || std::ranges::count(_listDamage, enemy->GetId()) != 0) continue;
        if (!scripted && !own->WorldBounds().Intersects(body->WorldBounds())) continue;
        _listDamage.push_back(enemy->GetId());
        Strike(enemy.get());
    }
}

void FxObj::FlyHoming(float dt) {
    // A target that has gone ends the flight without a blow or a hit effect.
    if (!_to) {
        _bDestory = true;
        return;
    }
    const Vec3 aim = _to->GetMagicBeAttackPoint();
    const float distance = glm::distance(GetNode()->Position(), aim);
    if (distance > kArrivalDistance) {
        const float way = dt * (_cfgMagicBall ? _cfgMagicBall->_fMoveSpeed : MagicBallSettings::kDefaultSpeed);
        GetNode()->LookAt(aim);
        SetPosition(MoveTowards(GetNode()->Position(), aim, way));
        // `distance` is from before the move. With 1 to go and a step of 0.2 the flight goes on;
        // with 0.15 to go the move ends on the aim and the blow follows in the same frame.
        if (distance >= way) return;
    }
    _bDestory = true;
    // The blow is dealt by the shooter, so without one the projectile just vanishes.
    if (!_from) return;
    // The blow goes to the target stored with the attack. The type `eFxTypeMagicBallJustEffect`
    // skips it and shows the hit effect alone.
    if (_type == eFxTypeMagicBall && _skillattackcfg) Strike(_skillattackcfg->target);
    ShowHitEffect();
}

void FxObj::Strike(IMolin* unit) {
    if (_from && _skillattackcfg) _from->OnMagicBallAttack(*_skillattackcfg, unit);
    if (_cfgMagicBall) PlaySkillSound(_cfgMagicBall->_hitaudio);
}

void FxObj::ShowHitEffect() const {
    FxManager* effects = Effects();
    if (!effects || !_cfgMagicBall || !_to) return;
    const Node* model = _to->GetTransform();
    const ModelInfo* info = model && _cfgMagicBall->_bHitFloor ? model->GetComponent<ModelInfo>() : nullptr;
    // A floor hit needs the foot link of a `ModelInfo`; a model without one falls back to the
    // point the projectile aimed at.
    const Vec3 place = info ? info->GetLink(eModelLinkFoot)->Position() : _to->GetMagicBeAttackPoint();
    if (Node* hit = effects->InstantiateObj(nullptr, place, Quat(), _cfgMagicBall->_prefabHitFX)) {
        hit->SetName(GetNode()->Name() + "_hit");
        effects->AddFx(hit);
    }
}

}  // namespace tarnvale
