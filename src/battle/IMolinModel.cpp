// A unit's model and the texts that float above it.
#include "battle/AnimCallback.h"
#include "battle/BattleRules.h"
#include "battle/GameBattle.h"
#include "battle/HealthBar.h"
#include "battle/IMolin.h"
#include "battle/PhysicAttackHitConfig.h"
#include "battle/effects/DissolveEffect.h"
#include "core/app/GameApplication.h"
#include "core/screens/Screens.h"
#include "data/GameText.h"
#include "data/GameTextIds.h"
#include "data/tables/MolinDataConfig.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics.h"
#include "model/IRole.h"

namespace tarnvale {

namespace {

constexpr const char* kDefaultModel = "characters/player/Defender09";
constexpr Vec3 kShadowPosition{0, 0.1f, 0};
constexpr float kDissolveDelaySeconds = 0.5f;
constexpr float kAimHeightShare = 0.6f;
constexpr float kDefaultAimHeight = 2;

constexpr Vec3 kTextAnchor{0, 2, 0};
constexpr Vec3 kTextMoveOffset{0, -60, 0};
constexpr float kNumberGapSeconds = 0.2f;
constexpr float kStatusTextGapSeconds = 0.35f;

// These values are handed on as the style ids of the screen texts, so a new style belongs at the
// end.
enum TextStyle : uint32_t { kPlainStyle = 1, kSkillStyle, kCriticalStyle, kOverTimeStyle, kStatusTextStyle };

constexpr Color kHealColor = Color::FromBytes(33, 204, 32);
constexpr Color kAbsorbedColor = Color::FromBytes(49, 210, 255);
constexpr Color kMissColor = Color::FromBytes(128, 128, 128);

struct DamageLook {
    Color color;
    TextStyle style;
    TextStyle criticalStyle;
};

/// By `_eDamageEffectType`, for the types that are damage.
constexpr std::array<DamageLook, 4> kDamageLooks{{
    {Color::FromBytes(253, 175, 135), kPlainStyle, kCriticalStyle},
    {Color::FromBytes(255, 0, 242), kSkillStyle, kCriticalStyle},
    {Color::FromBytes(255, 0, 147), kCriticalStyle, kCriticalStyle},
    {Color::Red(), kOverTimeStyle, kOverTimeStyle},
}};

const Template* LoadModelTemplate(const std::string& path) {
    // An unknown path is logged and replaced by the default model, so a bad table row still gives
    // a visible unit. The result is null if the default cannot be loaded either.
    if (const Template* own = LoadTemplate(path)) return own;
    Log::Warning("CreateModel?{0}", path);
    return LoadTemplate(kDefaultModel);
}

const BoxCollider* ColliderOf(const Node* model) {
    // Null stands both for no model and for a model without a collider; the callers bring their
    // own default size.
    return model ? model->GetComponent<BoxCollider>() : nullptr;
}

}  // namespace

void IMolin::CreateModel(Node* root) {
    // The old model goes first, so calling this again replaces it. A unit without data therefore
    // ends up with no model at all.
    DestoryAvater();
    Node* model = _data ? Instantiate(LoadModelTemplate(_data->szTemplate), root) : nullptr;
    if (!model) return;
    _objModel = model;
    model->SetName(IsVirtualMolin() ? "virtualmolin" : "molin");
    model->SetLayerRecursively(LayerByName(kPlayerLayer));
    model->SetLocalPosition(Vec3(0));
    model->SetRotation(Quat());
    model->SetLocalScale(_data->fModelScale);
    if (auto* collider = model->GetComponent<BoxCollider>()) collider->tag = "Player";
    // The driver must be there before the idle animation is asked for, because PlayAnim does
    // nothing without it.
    _animCallback = model->AddComponent<AnimCallback>();
    _animCallback->SetOwner(this);
    PlayAnim(eMolinAnimIdle);
    // The virtual caster gets no shadow, health bar or dissolve effect, so users of those members
    // must test for null.
    if (!IsVirtualMolin()) AddModelFittings(*model);
}

void IMolin::AddModelFittings(Node& model) {
    if (Node* shadow = Instantiate("FX/herobattleshadow")) {
        shadow->SetName("shadow");
        // The place is worked out from the model's world position and set before the shadow is
        // attached, a little above the ground so that the two surfaces do not coincide.
        shadow->SetPosition(model.Position() + kShadowPosition);
        shadow->SetParent(&model, true);
        _objModelShadow = shadow;
    }
    if (_owner) _owner->OnCreateTeamModel(this, &model);
    if (Node* bar = Instantiate("HealthBar", &model)) _objHealthBar = bar->GetComponent<HealthBar>();
    if (_objHealthBar) {
        _objHealthBar->SetOwner(this);
        _objHealthBar->ShowMoreInfo(true);
    }
    _deadEffect = model.AddComponent<DissolveEffect>();
    if (App()) _deadEffect->_dissolveMaterial = App()->GetDeadEffectMaterial();
}

// The driver, the shadow, the bar and the dissolve effect all hang on the model.
void IMolin::DestoryAvater() {
    // The effect is a component of the model, so it is ended while the model still exists.
    if (_deadEffect) _deadEffect->Destory();
    if (_objModel) _objModel->Destroy();
}

float IMolin::PlayAnim(_eMolinAnim anim, float fAnimSpeedAddon) {
    // Without a driver the duration is 0 and the dissolve does not start either.
    if (!_animCallback) return 0;
    if (anim == eMolinAnimDeath && _deadEffect) _deadEffect->ShowEffectDelay(kDissolveDelaySeconds);
    // The speed addon divides the attack time: 1.2 with an addon of 2 asks for 0.6. It must not be
    // 0.
    return _animCallback->PlayAnim(anim, GetNormalAttackTime() / fAnimSpeedAddon, false);
}

float IMolin::GetAnimTime(_eMolinAnim anim, float fAnimSpeedAddon) const {
    // Uses the same quotient as PlayAnim, so the time asked for in advance belongs to the same
    // speed.
    return _animCallback ? _animCallback->GetAnimTime(anim, GetNormalAttackTime() / fAnimSpeedAddon) : 0;
}

Node* IMolin::GetTransform() const {
    return _objModel;
}

void IMolin::SetPosition(const Vec3& pos) {
    if (_objModel) _objModel->SetPosition(pos);
}

Vec3 IMolin::GetPosition() const {
    // A unit without a model reports the origin, which callers cannot tell from a unit that stands
    // there.
    return _objModel ? _objModel->Position() : Vec3(0);
}

void IMolin::SetRotation(const Vec3& euler) {
    if (_objModel) _objModel->SetEuler(euler);
}

Vec3 IMolin::GetEulerAngles() const {
    return _objModel ? _objModel->Euler() : Vec3(0);
}

void IMolin::SetScale(float f) {
    if (_objModel) _objModel->SetLocalScale(f);
}

PhysicAttackHitConfig* IMolin::GetPhysicAttackHitCfg() const {
    return _objModel ? _objModel->GetComponent<PhysicAttackHitConfig>() : nullptr;
}

float IMolin::GetBoxColliderDistance() const {
    const BoxCollider* collider = ColliderOf(_objModel);
    // The wider of the two ground sides counts, whichever way the unit faces. Without a collider,
    // one battle block takes its place.
    return collider ? std::max(collider->size.x, collider->size.z) : GameBattle::_sBlockWidth;
}

Vec3 IMolin::GetMagicBeAttackPoint() const {
    const BoxCollider* collider = ColliderOf(_objModel);
    // The aim is at 60 percent of the scaled height: a collider 3 high at scale 1.5 gives 0.6 * 3
    // * 1.5 = 2.7 above the feet. A collider found means that the model exists, so reading its
    // scale needs no test of its own.
    return GetPosition() +
           kUp * (collider ? kAimHeightShare * collider->size.y * _objModel->LocalScale().y : kDefaultAimHeight);
}

AnimCallback* IMolin::GetAnimCallback() const {
    return _animCallback;
}

HealthBar* IMolin::GetHealthBar() const {
    return _objHealthBar;
}

void IMolin::HideHealthBar() {
    // Takes away only the additional information; the bar's node stays active. ShowHealthBar is
    // the one that switches the whole node.
    if (_objHealthBar) _objHealthBar->ShowMoreInfo(false);
}

void IMolin::ShowHealthBar(bool bShow) {
    if (_objHealthBar) _objHealthBar->GetNode()->SetActive(bShow);
}

Node* IMolin::AddHeadPopText(const Node* parent, const std::string& txt, const Color& color, const Vec3& offset,
                             uint32_t idStyple, const std::string& icon) {
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    // The world point becomes a screen point once, at this moment. Without a parent, the offset
    // itself is the world position.
    const Vec3 point = camera->WorldToScreenPoint((parent ? parent->Position() : Vec3(0)) + offset);
    return Screens().Manager().AddScreenTxt(true, txt, color, point, idStyple, icon);
}

Node* IMolin::ShowRisingText(const std::string& text, const Color& color, uint32_t style) const {
    // The node is null when there is no main camera, so both callers check the camera and the
    // model before they come here.
    Node* node = AddHeadPopText(_objModel, text, color, kTextAnchor, style);
    Screens().Manager().SetMoveOffset(node, kTextMoveOffset);
    return node;
}

// Texts that arrive together appear one after another.
void IMolin::QueueText(Node* text, float gap) {
    // The text waits for the delay gathered so far and then adds its own gap. Starting from 0,
    // three damage numbers appear after 0, 0.2 and 0.4 seconds.
    Screens().Manager().SetDelayVisible(text, _fLastDamageEffectText);
    _fLastDamageEffectText += gap;
}

void IMolin::ShowStatusTxt(const std::string& szTxt, bool bBattle) {
    const bool inBattle = CurrentBattle() && CurrentBattle()->IsBattle();
    // The flag must match the present state: a text meant for battle is dropped outside it, and
    // one meant for outside is dropped during battle.
    if (!_objModel || !Camera::Main() || inBattle != bBattle) return;
    QueueText(ShowRisingText(szTxt, Color::White(), kStatusTextStyle), kStatusTextGapSeconds);
}

void IMolin::ShowDamageEffect(int32_t val, _eDamageEffectType type, bool bDunt, bool bMiss, bool bStatus) {
    // A zero is not worth a text, except for a miss, which has a word of its own instead of a
    // number.
    if ((val == 0 && !bMiss) || !_objModel || !Camera::Main()) return;
    if (IsOnLocalSide()) {
        // Critical and miss flags are not passed on, as the local side has no look for them. A
        // miss with value 0 therefore shows nothing here.
        ShowOwnDamageEffect(val, type, bStatus);
    } else {
        ShowEnemyDamageEffect(val, type, bDunt, bMiss, bStatus);
    }
}

// The player's units show what they gain and absorb, never what they lose.
void IMolin::ShowOwnDamageEffect(int32_t val, _eDamageEffectType type, bool bStatus) {
    const std::string number = std::to_string(val);
    const TextStyle style = bStatus ? kOverTimeStyle : kSkillStyle;
    if (type == eDamageEffectAddHp || type == eDamageEffectRecoveryByDamage) {
        // These texts skip the queue and rise at once, also when several come together.
        ShowRisingText("+" + number, kHealColor, style);
    } else if (type == eDamageEffectProtected) {
        ShowRisingText(number, kAbsorbedColor, style);
    } else if (val >= 1) {
        ShowRisingText("+" + number, kHealColor, kOverTimeStyle);
    }
}

void IMolin::ShowEnemyDamageEffect(int32_t val, _eDamageEffectType type, bool bDunt, bool bMiss, bool bStatus) {
    if (bMiss) {
        QueueText(ShowRisingText(GameTxt(eGTDMiss), kMissColor, kSkillStyle), kNumberGapSeconds);
    } else if (static_cast<size_t>(type) < kDamageLooks.size()) {
        // The type is the row number, so the rows must keep the order of the enum. The size test
        // sends types beyond the table to the last branch.
        const DamageLook& look = kDamageLooks[type];
        const std::string text = (bDunt ? GameTxt(eGTDDunt) : "") + std::to_string(val);
        const TextStyle style = bDunt ? look.criticalStyle : look.style;
        // The look of a status wins over the critical one, though the critical word still stands
        // before the number.
        QueueText(ShowRisingText(text, look.color, bStatus ? kOverTimeStyle : style), kNumberGapSeconds);
    } else if (val < 0) {
        // Types without a row show only losses, in red and without queueing.
        AddHeadPopText(_objModel, std::to_string(val), Color::Red(), kTextAnchor,
                       bStatus ? kOverTimeStyle : kPlainStyle);
    }
}

}  // namespace tarnvale
