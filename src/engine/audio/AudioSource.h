#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

struct Mix_Chunk;

namespace tarnvale {

// The sound card. Until it is opened, and when there is none, sources keep their state but stay silent.
namespace AudioDevice {
// False when the machine has no sound; that is not an error.
bool Open();
void Close();
}  // namespace AudioDevice

// A decoded sound.
struct AudioClip {
    std::string name;  // the last segment of its path
    float seconds = 0;
    std::shared_ptr<Mix_Chunk> samples;  // null without a device
};

// The cached clip in PATH.wav, or null when there is none. A malformed one throws `AssetError`.
std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view path);

// Plays one clip at a time, in real time.
class AudioSource : public Component {
public:
    ~AudioSource() override { Stop(); }

    // Starts from the beginning, cutting what was playing. A null clip is silence.
    void Play(std::shared_ptr<const AudioClip> clip, bool loop = false);
    void Pause();
    void Stop();
    bool IsPlaying() const;
    const AudioClip* Clip() const { return _clip.get(); }
    float Volume() const { return _volume; }
    // 0 to 1.
    void SetVolume(float volume);

    void OnDisable() override { Stop(); }

private:
    // The mixer's channel, unless the sound has ended and another source has taken it.
    bool OwnsChannel() const;

    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1;
    float _endTime = 0;
    int _channel = -1;
};

}  // namespace tarnvale
