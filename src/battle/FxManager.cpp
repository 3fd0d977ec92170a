/*
 * Lends out effect nodes and collects them again, so that repeated effects need not be built anew.
 * `InstantiateObj` takes a parked node or builds one, and `ReleaseGameObject` parks it under the
 * template pointer that its `FxDestory` timer remembers. Projectiles take the same path:
 * `ShootMagicBall` places, aims and initialises one and lists it, and `OnUpdate` releases it once
 * its `FxObj` reports that it is finished.
 */
#include "battle/FxManager.h"

#include <algorithm>

#include "battle/BattleRules.h"
#include "battle/FxObj.h"
#include "battle/IMolin.h"
#include "battle/KOFreeze.h"
#include "battle/ModelInfo.h"
#include "battle/effects/FXSpawn.h"
#include "battle/effects/FxDestory.h"
#include "core/app/GameApplication.h"
#include "engine/assets/Template.h"
#include "engine/scene/Node.h"
#include "engine/world/Lines.h"

namespace tarnvale {

namespace {

constexpr float kDefaultEffectSeconds = 180;
constexpr const char* kPlainProjectile = "FX/soul";
constexpr Vec3 kPlainLaunchOffset{0, 2, 0};

}  // namespace

FxManager* Effects() {
    const GameApplication* app = GameApplication::Existing();
    return app ? app->GetFxManager() : nullptr;
}

Node* EffectsNode() {
    return Effects() ? Effects()->GetNode() : nullptr;
}

Node* FxManager::InstantiateObj(const Element* obj, const Vec3& position, const Quat& rotation,
                                std::string_view szPrefab) {
    if (!obj && !szPrefab.empty()) obj = LoadTemplate(szPrefab);
    if (!obj) return nullptr;

    // An instance stays where it was parked, or at the scene's root when new; callers hang it where it belongs.
    if (Node* parked = TakeParked(obj)) {
        parked->SetActive(true);
        // A reused spawner has already run once and must start over.
        if (auto* spawner = parked->GetComponent<FXSpawn>()) spawner->Reset();
        parked->SetPosition(position);
        parked->SetRotation(rotation);
        return parked;
    }
    Node* instance = Instantiate(obj, position, rotation);
    auto* timer = instance->GetComponent<FxDestory>();
    if (!timer) {
        timer = instance->AddComponent<FxDestory>();
        // A template without a timer of its own gets this limit, so that an effect nobody releases
        // still ends.
        timer->_timeDestory = kDefaultEffectSeconds;
    }
    // The template pointer is the pool key; without it `ReleaseGameObject` would just hide the
    // instance.
    timer->SetOBPoolInstanceID(obj);
    return instance;
}

// Null also when the first parked instance has gone with the model it hung on.
Node* FxManager::TakeParked(const Element* obj) {
    auto& parked = _dicFXPool[obj];
    if (parked.empty()) return nullptr;
    Node* first = parked.front();
    parked.pop_front();
    return first;
}

void FxManager::ReleaseGameObject(Node* go) {
    if (!go) return;
    go->SetActive(false);
    auto* timer = go->GetComponent<FxDestory>();
    if (!timer || !timer->GetOBPoolInstanceID()) return;
    auto& parked = _dicFXPool[timer->GetOBPoolInstanceID()];
    // Parked twice, one node would later be handed to two callers at once.
    if (std::ranges::count(parked, go, &Handle<Node>::Get) != 0) return;

    timer->ResetTime();
    // A reused trail would be drawn from where it last ended.
    if (parked.size() >= kMaxParked || go->GetComponentInChildren<TrailRenderer>()) return go->Destroy();
    // `Init` does not clear the list of units hit or the freeze flag. Dropping the component lets
    // the next launch add a fresh one.
    if (auto* projectile = go->GetComponent<FxObj>()) projectile->Destroy();
    parked.emplace_back(go);
}

void FxManager::AddFx(Node* fx) {
    if (fx) fx->SetParent(GetNode(), true);
}

FxObj* FxManager::ShootMagicBall(IMolin* from, IMolin* to, const MagicBallSettings* cfg,
                                 std::optional<SkillAttackCfg> sac) {
    const Node* model = from ? from->GetTransform() : nullptr;
    if (!model) return nullptr;
    if (!cfg) cfg = model->GetComponent<MagicBallConfig>();
    const uint32_t id = GenId();

    Node* instance = InstantiateObj(nullptr, Vec3(0), Quat(), cfg ? cfg->_prefabFX : kPlainProjectile);
    if (!instance) return nullptr;
    AddFx(instance);
    instance->SetName("fx" + std::to_string(id));
    auto* projectile = instance->GetOrAddComponent<FxObj>();
    // The settings are copied into the projectile, which therefore does not depend on the caller's
    // pointer during its flight.
    projectile->SetMagicBallCfg(cfg);
    if (cfg) {
        // The aim has to be set at launch, because a level flight takes its direction from the
        // node's forward axis on its first update.
        Aim(*instance, *from, to, *cfg);
        PlaySkillSound(cfg->_audio);
    } else {
        projectile->SetPosition(from->GetPosition() + kPlainLaunchOffset);
    }
    projectile->Init(id, cfg ? cfg->_fLifeMS : 0, from, to, eFxTypeMagicBall, std::move(sac));
    _listFx.emplace_back(projectile);
    return projectile;
}

void FxManager::Aim(Node& projectile, const IMolin& from, const IMolin* to, const MagicBallSettings& cfg) const {
    if (const auto* info = from.GetTransform()->GetComponent<ModelInfo>()) {
        const Node* link = info->GetLink(cfg._link, GetNode());
        projectile.SetPosition(link->Position());
        projectile.SetRotation(link->Rotation());
    }
    if (!to) return;
    // Aiming at the projectile's own height keeps the flight horizontal: from height 2 at a target
    // standing on (5, 0, 3), it looks at (5, 2, 3).
    const Vec3 level{to->GetPosition().x, projectile.Position().y, to->GetPosition().z};
    projectile.LookAt(cfg._fLifeMS != 0 ? level : to->GetMagicBeAttackPoint());
}

void FxManager::OnUpdate() {
    // Going backwards, an erased entry shifts only those already visited. Handles whose projectile
    // has gone with its node are dropped as well.
    for (size_t i = _listFx.size(); i-- > 0;) {
        FxObj* projectile = _listFx[i];
        if (projectile && !projectile->isDestory()) continue;
        if (projectile) ReleaseGameObject(projectile->GetNode());
        _listFx.erase(_listFx.begin() + i);
    }
}

void FxManager::KOStop(bool bStop) {
    _bKOStop = bStop;
    // Projectiles move by their own update, so they need the flag besides the freeze of particles
    // and animators below.
    for (FxObj* projectile : _listFx) {
        if (projectile) projectile->KOStop(bStop);
    }
    SetFrozen(*GetNode(), bStop);
}

void FxManager::Clear() {
    GetNode()->DestroyChildren();
    _listFx.clear();
    _dicFXPool.clear();
}

}  // namespace tarnvale
