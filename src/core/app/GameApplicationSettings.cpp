// The stored graphics level, volumes and move control.

#include "core/app/GameApplication.h"
#include "core/base/AudioManager.h"
#include "engine/host/Device.h"
#include "engine/host/Prefs.h"
#include "map/RunModes.h"

namespace tarnvale {
namespace {

using namespace SettingKeys;

constexpr int32_t kGraphicLow = 0;
constexpr int32_t kGraphicMedium = 1;
constexpr float kDefaultVolume = 0.5f;
// At the default volume, talk comes out at 0.5 * 0.6 = 0.3, the level the AudioManager constructor
// also gives that layer.
constexpr float kTalkShare = 0.6f;

// The volumes count only as a pair, and so do the switches.
float StoredVolume(const std::string& volumeKey, const std::string& switchKey) {
    // With only kMusic stored, its value is passed over and both settings read 0.5; a lone switch
    // is likewise ignored and mutes nothing.
    const bool hasVolumes = Prefs::HasKey(kMusic) && Prefs::HasKey(kSound);
    const bool hasSwitches = Prefs::HasKey(kMusicOn) && Prefs::HasKey(kSoundOn);
    if (hasSwitches && Prefs::GetInt(switchKey) != 1) return 0;
    return hasVolumes ? Prefs::GetFloat(volumeKey) : kDefaultVolume;
}

}  // namespace

void GameApplication::SetMoveOperatorType(int32_t type, bool bSave) {
    // Held even when bSave is false, so GetMoveOperatorType answers the new type while the stored
    // one stays as it was.
    _nMoveOperatorType = type;
    if (!bSave) return;
    Prefs::SetInt(kMoveOperator, type);
    Prefs::Save();
}

int32_t GameApplication::GetMoveOperatorType() {
    // Tests whether a value is held, not whether it is zero, so a held 0 is not read from Prefs
    // again.
    if (!_nMoveOperatorType) _nMoveOperatorType = Prefs::GetInt(kMoveOperator, kPadControl);
    return *_nMoveOperatorType;
}

void GameApplication::SettingGraphicQuality() {
    const int32_t level = Prefs::GetInt(kGraphic, kGraphicMedium);
    _uGraphicLev = static_cast<uint32_t>(level);
    // Any other stored level is kept in _uGraphicLev but changes neither the quality nor the frame
    // rate.
    if (level == kGraphicLow) SetQualitySettings("Low");
    if (level == kGraphicMedium) SetQualitySettings("Medium");
}

void GameApplication::SetQualitySettings(const std::string& name, bool bNow) {
    const std::vector<std::string>& names = Device::QualityNames();
    // An unknown name leaves the quality level alone, yet the frame rate below is still set.
    if (const auto level = std::ranges::find(names, name); level != names.end()) {
        Device::SetQualityLevel(static_cast<int32_t>(level - names.begin()));
    }
    Device::SetTargetFrameRate(Device::kDisplayFrameRate);
}

void GameApplication::EffectSoundMusicCfg() {
    const float sound = StoredVolume(kSound, kSoundOn);
    Audio()->SetVolume(AudioBackground, StoredVolume(kMusic, kMusicOn));
    // AudioRun follows the sound setting, not the music one. A sound volume of 0.8 gives these
    // layers 0.8 and talk 0.48.
    for (const _eAudioLayer layer : {AudioEffect, AudioUI, AudioLearn, AudioRun}) Audio()->SetVolume(layer, sound);
    Audio()->SetVolume(AudioTalk, sound * kTalkShare);
}

}  // namespace tarnvale
