#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "battle/BattleEnums.h"
#include "battle/UnitRef.h"
#include "engine/scene/Component.h"

namespace tarnvale {

class Animator;
class EffectOnAnimation;
class ModelInfo;
class PhysicAttackHitConfig;

/// Drives a model: turns animation requests into triggers by priority, times them to the attack speed, and shows the
/// effects that the model's `EffectOnAnimation` components attach to skill steps. It works without an owner too.
class AnimCallback : public Component {
public:
    /// The step number of the start of a cast.
    static constexpr int32_t kCastStep = -1;

    AnimCallback() { _animAnimLenth.fill(1); }

    void SetOwner(IMolin* m) { _owner = m; }
    void SetRunAudioVolume(float f) { _fRunAudioVolume = f; }
    void SetAudioEnable(bool b) { _bAudioEnable = b; }

    /// Answers the seconds it will take. Unless forced, it yields to a running animation of higher priority.
    float PlayAnim(_eMolinAnim type, float fAtkSpeedSeconds = 1, bool bForce = false);
    float GetAnimTime(_eMolinAnim type, float fAtkSpeedSeconds = 1) const;
    bool isAnimationFinish() const { return _isAnimationLoop || _isAnimationFinish; }
    bool isAnimationFinish(std::string_view szName) const;
    /// The animation with that trigger name; idle for an unknown one.
    static _eMolinAnim GetMolinAnimType(std::string_view name);
    static std::string GetAnimClipName(_eMolinAnim anim);
    /// Plays the attacks and skills in turn, one for each call.
    void TestAnim();

    /// Shows the effects of one moment of a skill; see `EffectOnAnimation` for the step numbers.
    void FXUpdate(_eMolinSkillType skilltype, int32_t idxStep, IMolin* tag, uint32_t idStatus, uint32_t idSkill);
    void ShowEffect(const EffectOnAnimation& eoa, uint32_t idStatus, bool bAudio);
    void ShowEffect(const PhysicAttackHitConfig& cfg);
    void ShakeCamera() const;
    void PlayFX(const std::string& path, _eModelLinkType link);
    void PlayAddHpEffect() { PlayFX("fx/AddHP001", eModelLinkFoot); }
    void PlayKOLightEffect() { PlayFX("fx/KOLight", eModelLinkFoot); }
    /// As `PlayFX`, for an effect that `OnRemoveStatus` takes back.
    void PlayStatusFX(const std::string& path, _eModelLinkType link, uint32_t idStatus);
    /// Takes back the effects that were shown for a status.
    void OnRemoveStatus(uint32_t idStatus);

    // Clip events. They deal no damage; they only let any animation follow.
    void OnAnimCallbackAttack() { _lastWidget = 0; }
    void OnAnimCallbackSkillAttack() { _lastWidget = 0; }
    void OnAnimCallbackDeath() { _lastWidget = 0; }

    void OnCreate() override { Bind(); }
    void OnUpdate() override;

    UnitRef _owner;
    Handle<Animator> _animCtrl;
    Handle<ModelInfo> _infoModel;
    float _fRunAudioVolume = 1;
    bool _bAudioEnable = true;
    std::array<float, eMolinAnimMax> _animAnimLenth;  ///< Clip seconds; 1 where the model has no such clip.
    uint32_t _uTestAnimIndex = 0;
    std::string _lastAnimName;
    uint32_t _lastWidget = 0;  ///< The priority of the running animation.
    bool _isAnimationFinish = false;
    bool _isAnimationLoop = false;
    float _fShakeCameraStrengthen = 0;

private:
    void Bind();
    void ScanAttackClip(const std::string& clip, float length);
    void ScanSkillClip(const std::string& clip, float length);
    void AddClipEvent(const std::string& clip, std::string_view name, float time);
    void OnClipEvent(std::string_view name);
    std::string_view ChooseTrigger(_eMolinAnim type) const;
    void UpdateRunSound(std::string_view trigger) const;
    void ScheduleShakes(const EffectOnAnimation& eoa);
    Node* SpawnAtLink(const std::string& path, _eModelLinkType link, std::string_view name, bool follow) const;

    bool _bound = false;
};

}  // namespace tarnvale
