#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace tarnvale {

class AudioServer;
class IAudioLayer;

enum _eAudioLayer : int32_t {
    AudioBackground = 0,
    AudioEffect = 1,
    AudioUI = 2,
    AudioTalk = 3,
    AudioLearn = 4,
    AudioRun = 5,
};

// Plays every sound of the game by clip name, on one of six layers with a volume each.
class AudioManager {
public:
    static AudioManager* Instance();
    // The next Instance starts afresh.
    static void ReleaseInstance();
    ~AudioManager();

    // An empty name is ignored; a missing clip is logged and stays silent.
    void Play(_eAudioLayer layer, const std::string& sound_name);
    void Stop(_eAudioLayer layer);
    void SetVolume(_eAudioLayer layer, float volume);
    float GetVolume(_eAudioLayer layer) const;
    // Fades the previous music out by one step.
    void UpdateBackgroundFade();
    void Destroy();

private:
    AudioManager();
    IAudioLayer* Layer(_eAudioLayer layer) const;

    std::unique_ptr<AudioServer> mAudioServer;
    std::map<_eAudioLayer, std::unique_ptr<IAudioLayer>> mAudioLayers;
};

inline AudioManager* Audio() {
    return AudioManager::Instance();
}

}  // namespace tarnvale
