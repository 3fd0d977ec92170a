/*
 * Plays a model's animations and shows the effects that belong to them. Binding scans the
 * animator's clips once, records their lengths and adds an event to each attack, skill and death
 * clip. PlayAnim compares a request's priority with that of the running animation, kept in
 * _lastWidget, and the clip events set it back to 0 so that anything may follow. Effects take a
 * separate path: FXUpdate picks the matching descriptions, and the effect is either shot as a
 * magic ball or spawned at a link of the model under a name by which it can be found again.
 */
#include "battle/AnimCallback.h"

#include <algorithm>
#include <optional>

#include "battle/BattleCamera.h"
#include "battle/BattleRules.h"
#include "battle/EffectOnAnimation.h"
#include "battle/FxManager.h"
#include "battle/GameBattle.h"
#include "battle/IMolin.h"
#include "battle/ModelInfo.h"
#include "battle/PhysicAttackHitConfig.h"
#include "core/app/GameApplication.h"
#include "core/base/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"

namespace tarnvale {

namespace {

// One row of the table below. A request is refused if its priority is lower than the running
// one's, and an equal one may replace it: a skill (1) can cut off an attack (1), idle (0) cannot,
// and death (4) cuts off both. The clip name is empty where no clip belongs to the row.
struct Animation {
    std::string_view trigger;
    uint32_t priority;
    std::string_view clip;
};

/// By `_eMolinAnim`.
constexpr std::array<Animation, eMolinAnimMax> kAnimations{{
    {"IDLE", 0, "Idle01"},
    {"IDLESPEC", 0, "Idle02"},
    {"IDLEATTACK", 0, "IdleAttack"},
    {"ATTACK", 1, "Attack01"},
    {"DUNT", 1, "Attack02"},
    {"SKILL1", 1, "Skill01"},
    {"SKILL2", 1, "Skill02"},
    {"SKILL3", 1, "Skill03"},
    {"SKILL4", 1, "Skill04"},
    {"STUN", 0, "Stun"},
    {"WIN", 0, "Win"},
    {"DAMAGE", 0, "Damage"},
    {"GATHER", 0, "Gather"},
    {"RUN", 0, "Run"},
    {"DEATH", 4, "Die"},
    {"BREAK", 0, "Break"},
    {"SKILL2CHARGE", 1, ""},
    {"SKILL3CHARGE", 1, ""},
}};

constexpr std::string_view kAttackWord = "Attack";
constexpr std::string_view kSkillWord = "Skill";
constexpr std::string_view kAttackEvent = "OnAnimCallbackAttack";
constexpr std::string_view kSkillEvent = "OnAnimCallbackSkillAttack";
constexpr std::string_view kDeathEvent = "OnAnimCallbackDeath";
// Where in a clip its event falls if the model gives no share of its own. As the event resets the
// priority, this is also the moment from which idle or running may take over: 0.7 seconds into an
// attack of 2 seconds.
constexpr float kAttackEventShare = 0.35f;
constexpr float kSkillEventShare = 0.5f;
constexpr float kDeathEventShare = 0.95f;
constexpr float kNearlyOver = 0.99f;
constexpr int32_t kSpecialIdlePercent = 20;
constexpr float kShakeSeconds = 0.2f;

bool IsAttack(_eMolinAnim type) {
    return type == eMolinAnimAttack || type == eMolinAnimDunt;
}

bool IsLoop(_eMolinAnim type) {
    return type == eMolinAnimIdle || type == eMolinAnimRun || type == eMolinAnimIdleAttack;
}

// Shares are indexed by the clip's own number, so "Attack01" reads entry 1. A missing entry and a
// zero both mean the fallback.
float EventShare(const std::vector<float>& shares, size_t clipNumber, float fallback) {
    return clipNumber < shares.size() && shares[clipNumber] != 0 ? shares[clipNumber] : fallback;
}

std::string StatusEffectName(uint32_t idStatus) {
    return "fxstatusid" + std::to_string(idStatus);
}

// Searches the whole subtree, because effects hang from link nodes that may lie deep in the model.
// Children are visited before the node itself.
void ReleaseNamed(FxManager& effects, Node& node, const std::string& name) {
    for (Node* child : node.Children()) ReleaseNamed(effects, *child, name);
    if (node.Name() == name) effects.ReleaseGameObject(&node);
}

}  // namespace

// Also run on first use: a model made under a hidden scene is not created until that scene shows.
void AnimCallback::Bind() {
    // The flag is set before the components are looked up, so a model that lacks one of them is
    // not searched again and keeps the default length of 1 for its clips.
    if (std::exchange(_bound, true)) return;
    _animCtrl = GetNode()->GetComponent<Animator>();
    _infoModel = GetNode()->GetComponent<ModelInfo>();
    if (!_animCtrl || !_infoModel) return;
    // The animator holds a handle instead of a bare pointer, so an event that arrives after this
    // component is gone does nothing.
    _animCtrl->onEvent.Add([self = Handle(this)](const std::string& name) {
        if (self) self->OnClipEvent(name);
    });
    for (const Model::Clip& clip : _animCtrl->Clips()) {
        // The order of these tests matters to a name that contains several of the words: the first
        // match decides.
        if (Contains(clip.name, kAttackWord)) {
            ScanAttackClip(clip.name, clip.length);
        } else if (Contains(clip.name, kSkillWord)) {
            ScanSkillClip(clip.name, clip.length);
        } else if (Contains(clip.name, kAnimations[eMolinAnimDeath].clip)) {
            _animAnimLenth[eMolinAnimDeath] = clip.length;
            AddClipEvent(clip.name, kDeathEvent, kDeathEventShare * clip.length);
        }
    }
}

void AnimCallback::ScanAttackClip(const std::string& clip, float length) {
    // Whatever follows the first six characters must be a number. "Attack01" gives 1, as does
    // plain "Attack", while "IdleAttack" leaves "tack", which is no number, so that clip is
    // skipped.
    const std::optional<uint32_t> number =
        clip == kAttackWord ? 1 : ParseNumber<uint32_t>(std::string_view(clip).substr(kAttackWord.size()));
    if (!number) return;
    // Number 1 is the normal attack; any other number fills the eMolinAnimDunt slot.
    _animAnimLenth[*number == 1 ? eMolinAnimAttack : eMolinAnimDunt] = length;
    AddClipEvent(clip, kAttackEvent,
                 EventShare(_infoModel->_arrAttackEventTimePercent, *number, kAttackEventShare) * length);
}

// "Skill2" is a whole skill; "Skill2-1" and "Skill2-2" are its parts, whose lengths add up.
void AnimCallback::ScanSkillClip(const std::string& clip, float length) {
    const std::vector<std::string> numbers = Split(clip.substr(clip.find(kSkillWord) + kSkillWord.size()), '-');
    const std::optional<uint32_t> number = ParseNumber<uint32_t>(numbers.front());
    // Skill 1 sits in slot 5 of the table, so the offset is 4 and "Skill02" fills slot 6. Zero,
    // and numbers whose slot would lie past the end of the array, are dropped.
    constexpr uint32_t kSlotOffset = eMolinAnimSkill1 - 1;
    if (!number || *number == 0 || *number >= _animAnimLenth.size() - kSlotOffset) return;
    float& slot = _animAnimLenth[*number + kSlotOffset];
    if (numbers.size() == 1) {
        slot = length;
    } else if (const std::optional<uint32_t> part = ParseNumber<uint32_t>(numbers[1])) {
        // Slots start at 1, not 0, so the first part takes that 1 off again: parts of 1.5 and 0.7
        // seconds give 1 + 0.5 + 0.7 = 2.2, in whichever order the clips come.
        slot += *part == 1 ? length - 1 : length;
    } else {
        return;
    }
    AddClipEvent(clip, kSkillEvent,
                 EventShare(_infoModel->_arrSkillEventTimePercent, *number, kSkillEventShare) * length);
}

void AnimCallback::AddClipEvent(const std::string& clip, std::string_view name, float time) {
    // A clip that already carries the event keeps it at its own time and does not get a second
    // one.
    if (!_animCtrl->HasEvent(clip, name)) _animCtrl->AddEvent(clip, time, name);
}

void AnimCallback::OnClipEvent(std::string_view name) {
    if (name == kAttackEvent) OnAnimCallbackAttack();
    if (name == kSkillEvent) OnAnimCallbackSkillAttack();
    if (name == kDeathEvent) OnAnimCallbackDeath();
}

float AnimCallback::PlayAnim(_eMolinAnim type, float fAtkSpeedSeconds, bool bForce) {
    Bind();
    const float length = _animAnimLenth[type];
    const uint32_t priority = kAnimations[type].priority;
    const std::string_view trigger = ChooseTrigger(type);
    // Must run before _lastAnimName changes, since it compares the new trigger with that name to
    // notice a run starting or ending.
    UpdateRunSound(trigger);
    if (!_animCtrl) return length;
    // A loop that is already playing is not started over. A refused request still answers the
    // clip's unscaled length, so the return value does not tell whether the animation plays.
    if (!bForce && ((IsLoop(type) && trigger == _lastAnimName) || priority < _lastWidget)) return length;

    _isAnimationLoop = IsLoop(type);
    _isAnimationFinish = false;
    _lastWidget = priority;
    // Withdraws the previous trigger in case the animator has not used it yet; otherwise it could
    // still fire after the new one.
    if (!_lastAnimName.empty()) _animCtrl->ResetTrigger(_lastAnimName);
    _animCtrl->SetTrigger(trigger);
    _lastAnimName = trigger;

    // An attack's clip is stretched to fill the attack interval.
    const float speed = fAtkSpeedSeconds > 0 && length > 0 ? (IsAttack(type) ? length : 1) / fAtkSpeedSeconds : 1;
    _animCtrl->SetSpeed(speed);
    return length / speed;
}

// Some idle requests become the special idle, unless the owner is in a state that keeps it from
// fighting. Only the trigger changes: PlayAnim still uses the length, priority and loop flag of
// plain idle.
std::string_view AnimCallback::ChooseTrigger(_eMolinAnim type) const {
    const bool fidgets = type == eMolinAnimIdle && Random::Cosmetic().Range(0, 100) < kSpecialIdlePercent &&
                         !(_owner && _owner->CannotFightingStatus());
    return kAnimations[fidgets ? eMolinAnimSpecIdle : type].trigger;
}

// Acts only on a change into or out of running, so repeated run requests do not restart the sound.
// It does not start during a battle, but leaving a run stops it anywhere.
void AnimCallback::UpdateRunSound(std::string_view trigger) const {
    const std::string_view run = kAnimations[eMolinAnimRun].trigger;
    const bool wasRunning = _lastAnimName == run;
    if (trigger != run) {
        if (wasRunning) Audio()->Stop(AudioRun);
    } else if (!wasRunning && !(CurrentBattle() && CurrentBattle()->IsBattle())) {
        Audio()->SetVolume(AudioRun, Audio()->GetVolume(AudioEffect) * _fRunAudioVolume);
        Audio()->Play(AudioRun, "run");
    }
}

float AnimCallback::GetAnimTime(_eMolinAnim type, float fAtkSpeedSeconds) const {
    const float length = _animAnimLenth[type];
    return IsAttack(type) && fAtkSpeedSeconds > 0 ? length / fAtkSpeedSeconds * length : length;
}

void AnimCallback::OnUpdate() {
    // Once set, the flag stays until PlayAnim starts another animation. A looping state counts as
    // finished at once.
    if (_animCtrl && (_animCtrl->NormalizedTime() >= 1 || _animCtrl->IsLooping())) _isAnimationFinish = true;
}

bool AnimCallback::isAnimationFinish(std::string_view szName) const {
    return _animCtrl && _infoModel && _animCtrl->StateName() == szName && _animCtrl->NormalizedTime() >= kNearlyOver;
}

_eMolinAnim AnimCallback::GetMolinAnimType(std::string_view name) {
    // The row's position is taken as the enum value, so the rows of kAnimations must stay in the
    // order of _eMolinAnim.
    const auto found = std::ranges::find(kAnimations, name, &Animation::trigger);
    return found == kAnimations.end() ? eMolinAnimIdle : static_cast<_eMolinAnim>(found - kAnimations.begin());
}

std::string AnimCallback::GetAnimClipName(_eMolinAnim anim) {
    return anim >= 0 && anim < eMolinAnimMax ? std::string(kAnimations[anim].clip) : "";
}

void AnimCallback::TestAnim() {
    // Slots 3 to 8 make 8 - 3 + 1 = 6 animations, two attacks and four skills; the seventh call
    // starts over with the attack.
    constexpr uint32_t kCombatAnimations = eMolinAnimSkill4 - eMolinAnimAttack + 1;
    PlayAnim(static_cast<_eMolinAnim>(eMolinAnimAttack + _uTestAnimIndex++ % kCombatAnimations));
}

void AnimCallback::FXUpdate(_eMolinSkillType skilltype, int32_t idxStep, IMolin* tag, uint32_t idStatus,
                            uint32_t idSkill) {
    // The virtual caster's effects come as children of its model, one for each skill.
    const auto descriptions = _owner && _owner->IsVirtualMolin()
                                  ? GetNode()->GetComponentsInChildren<EffectOnAnimation>()
                                  : GetNode()->GetComponents<EffectOnAnimation>();
    for (const EffectOnAnimation* eoa : descriptions) {
        if (!eoa->Matches(skilltype, idxStep, idStatus, idSkill)) continue;
        // A magic ball needs a target to fly to. Without one, the description falls through to the
        // branch below and is shown like an ordinary effect.
        if (tag && eoa->_magicballFX) {
            std::optional<SkillAttackCfg> attack;
            // Only a numbered step hands its attack to the ball. At the start of a cast the step
            // is -1, and the ball carries none.
            if (idxStep >= 0) attack = {tag, skilltype, idSkill, static_cast<uint32_t>(idxStep)};
            if (Effects()) Effects()->ShootMagicBall(_owner, tag, &*eoa->_magicballFX, attack);
            // The ball does not pass through ShowEffect, which plays the sound for the other
            // effects.
            PlaySkillSound(eoa->_audio);
        } else if (const IMolin* unit = eoa->_bTagetEffect ? tag : _owner.Get(); unit && unit->GetAnimCallback()) {
            // Uses the callback of the unit that shows the effect, so the effect attaches to that
            // unit's model, which may be the target's.
            unit->GetAnimCallback()->ShowEffect(*eoa, idStatus, true);
        }
    }
}

void AnimCallback::ShowEffect(const EffectOnAnimation& eoa, uint32_t idStatus, bool bAudio) {
    if (bAudio) {
        PlaySkillSound(eoa._audio);
        if (eoa._fShakeCamera > 0) ScheduleShakes(eoa);
    }
    // Named after the status, so that OnRemoveStatus can find it again.
    SpawnAtLink(eoa._prefabFX, eoa._link, StatusEffectName(idStatus), !eoa._bWorldPosition);
}

void AnimCallback::ScheduleShakes(const EffectOnAnimation& eoa) {
    _fShakeCameraStrengthen = eoa._fShakeCamera;
    const float pace = _owner ? _owner->GetAnimationSpeed() : 1;
    // An empty list means a single shake after the plain delay. With times of 0.2 and 0.5 and a
    // pace of 0.5, the camera shakes after 0.1 and 0.25 seconds.
    for (const float time : eoa._arrShakeTime.empty() ? std::vector{eoa._fShakeCameraDelay} : eoa._arrShakeTime) {
        Invoke("ShakeCamera", time * pace, [this] { ShakeCamera(); });
    }
}

void AnimCallback::ShakeCamera() const {
    BattleCamera* camera = App() ? App()->GetBattleCamera() : nullptr;
    if (camera) camera->ShakeCameOnYAxis(_fShakeCameraStrengthen, kShakeSeconds);
}

void AnimCallback::ShowEffect(const PhysicAttackHitConfig& cfg) {
    SpawnAtLink(cfg._prefabHitFX, cfg._link, "hit", true);
}

void AnimCallback::PlayFX(const std::string& path, _eModelLinkType link) {
    SpawnAtLink(path, link, "PlayFX", true);
}

void AnimCallback::PlayStatusFX(const std::string& path, _eModelLinkType link, uint32_t idStatus) {
    SpawnAtLink(path, link, StatusEffectName(idStatus), true);
}

Node* AnimCallback::SpawnAtLink(const std::string& path, _eModelLinkType link, std::string_view name,
                                bool follow) const {
    FxManager* effects = Effects();
    if (!effects || !_infoModel || path.empty()) return nullptr;
    Node* anchor = _infoModel->GetLink(link, effects->GetNode());
    Node* effect = effects->InstantiateObj(nullptr, anchor->Position(), anchor->Rotation(), path);
    if (!effect) return nullptr;
    effect->SetName(name);
    // A following effect becomes a child of the link and moves with the model; any other goes
    // under the effects node and stays where it was spawned.
    effect->SetParent(follow ? anchor : effects->GetNode(), true);
    return effect;
}

void AnimCallback::OnRemoveStatus(uint32_t idStatus) {
    // Effects shown without a status are named with id 0, so that id must not release them.
    if (idStatus != 0 && Effects()) ReleaseNamed(*Effects(), *GetNode(), StatusEffectName(idStatus));
}

}  // namespace tarnvale
