#pragma once

#include <deque>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"

namespace tarnvale {

// Makes the players of the audio layers and feeds them clips. Every operation ignores a null player.
class AudioServer {
public:
    void Create(const std::string& audio_file_root_path);
    AudioSource* CreateAudioPlayer();
    void DestroyAudioPlayer(AudioSource* player);
    // A missing or malformed clip is logged and answers null.
    std::shared_ptr<const AudioClip> LoadAudio(const std::string& audio_name) const;
    void Play(AudioSource* player, const std::string& audio_name, bool is_loop);
    void Pause(AudioSource* player);
    void Stop(AudioSource* player);

private:
    Handle<Node> mPlayer;
    std::string mAudioFileRootPath;
};

class IAudioLayer {
public:
    virtual ~IAudioLayer() = default;
    virtual void Play(const std::string& audio_name) = 0;
    virtual void Stop() = 0;
    virtual void SetVolume(float volume) = 0;
    virtual float GetVolume() const = 0;
    virtual void UpdateFade() {}
    virtual void Destroy() = 0;
};

// One looping track; the one before it fades out.
class AudioLayerBackground : public IAudioLayer {
public:
    explicit AudioLayerBackground(AudioServer& server);
    void Play(const std::string& audio_name) override;
    void Stop() override;
    void SetVolume(float volume) override;
    float GetVolume() const override;
    void UpdateFade() override;
    void Destroy() override;

private:
    AudioServer& mAudioServer;
    Handle<AudioSource> mAudioPlayer;
    Handle<AudioSource> mAudioFadeOut;
    bool _bStop = false;
};

// Players that take turns, so that a new sound cuts the oldest.
class AudioLayerEffect : public IAudioLayer {
public:
    AudioLayerEffect(AudioServer& server, int players);
    void Play(const std::string& audio_name) override;
    void Stop() override;
    void SetVolume(float volume) override;
    float GetVolume() const override;
    void Destroy() override;

private:
    AudioServer& mAudioServer;
    std::deque<Handle<AudioSource>> mAudioPlayers;
};

using AudioLayerUI = AudioLayerEffect;

}  // namespace tarnvale
