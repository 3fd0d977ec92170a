/*
 * Turns clip names into sound through AudioSource components that all hang on one node.
 * AudioServer owns that node and does the loading, while the layers decide which player takes the
 * next clip and keep the volume on the players themselves. Create has to run before a layer is
 * built, because the layers ask for their players in their constructors and get null without the
 * node. The destructors do not remove players, so Destroy must be called on a layer before it is
 * dropped.
 */
#include "core/base/AudioLayers.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace tarnvale {
namespace {

// Volume lost per second: a track at 1 is gone after two seconds, one at 0.5 after one.
constexpr float kFadePerSecond = 0.5f;

}  // namespace

void AudioServer::Create(const std::string& audio_file_root_path) {
    mAudioFileRootPath = audio_file_root_path;
    mPlayer = Node::Create("AudioPlayer");
}

AudioSource* AudioServer::CreateAudioPlayer() {
    return mPlayer ? mPlayer->AddComponent<AudioSource>() : nullptr;
}

void AudioServer::DestroyAudioPlayer(AudioSource* player) {
    if (player) player->Destroy();
}

std::shared_ptr<const AudioClip> AudioServer::LoadAudio(const std::string& audio_name) const {
    try {
        // Failure comes in two forms, a null clip or an AssetError, and both end in a log line and
        // null.
        if (auto clip = LoadAudioClip(mAudioFileRootPath + "/" + audio_name)) return clip;
        Log::Error("audio:{0}", audio_name);
    } catch (const AssetError& error) {
        Log::Error("{0}", error.what());
    }
    return nullptr;
}

void AudioServer::Play(AudioSource* player, const std::string& audio_name, bool is_loop) {
    if (player) player->Play(LoadAudio(audio_name), is_loop);
}

void AudioServer::Pause(AudioSource* player) {
    if (player) player->Pause();
}

void AudioServer::Stop(AudioSource* player) {
    if (player) player->Stop();
}

AudioLayerBackground::AudioLayerBackground(AudioServer& server)
    : mAudioServer(server), mAudioPlayer(server.CreateAudioPlayer()) {}

void AudioLayerBackground::Play(const std::string& audio_name) {
    const AudioClip* current = mAudioPlayer ? mAudioPlayer->Clip() : nullptr;
    // Asking for the running track again must not restart it; after Stop the same name does start
    // anew.
    if (current && current->name == audio_name && !_bStop) return;
    // Read before the players are swapped, since the volume lives on the player and the new one
    // must take it over.
    const float volume = GetVolume();
    // Only one track can fade at a time, so a third track started during a fade cuts the oldest
    // off at once.
    mAudioServer.DestroyAudioPlayer(mAudioFadeOut);
    mAudioFadeOut = std::exchange(mAudioPlayer, mAudioServer.CreateAudioPlayer());
    SetVolume(volume);
    mAudioServer.Play(mAudioPlayer, audio_name, true);
    _bStop = false;
}

void AudioLayerBackground::Stop() {
    // A track that is already fading out is not touched and goes on fading.
    mAudioServer.Stop(mAudioPlayer);
    _bStop = true;
}

void AudioLayerBackground::SetVolume(float volume) {
    if (mAudioPlayer) mAudioPlayer->SetVolume(volume);
}

float AudioLayerBackground::GetVolume() const {
    return mAudioPlayer ? mAudioPlayer->Volume() : 1;
}

void AudioLayerBackground::UpdateFade() {
    if (!mAudioFadeOut) return;
    const float step = Time::Delta() * kFadePerSecond;
    if (mAudioFadeOut->Volume() > step) {
        mAudioFadeOut->SetVolume(mAudioFadeOut->Volume() - step);
    } else {
        // The handle is not cleared here; the check at the top relies on it testing as null once
        // its player is destroyed.
        mAudioServer.DestroyAudioPlayer(mAudioFadeOut);
    }
}

void AudioLayerBackground::Destroy() {
    mAudioServer.DestroyAudioPlayer(mAudioPlayer);
    mAudioServer.DestroyAudioPlayer(mAudioFadeOut);
}

AudioLayerEffect::AudioLayerEffect(AudioServer& server, int players) : mAudioServer(server) {
    for (int i = 0; i < players; ++i) mAudioPlayers.emplace_back(server.CreateAudioPlayer());
}

void AudioLayerEffect::Play(const std::string& audio_name) {
    if (mAudioPlayers.empty()) return;
    mAudioServer.Play(mAudioPlayers.front(), audio_name, false);
    // The player just used goes to the back, so the front is the one used longest ago. With 5
    // players, the sixth sound takes the first one's player, finished or not.
    std::rotate(mAudioPlayers.begin(), mAudioPlayers.begin() + 1, mAudioPlayers.end());
}

void AudioLayerEffect::Stop() {
    for (AudioSource* player : mAudioPlayers) mAudioServer.Stop(player);
}

void AudioLayerEffect::SetVolume(float volume) {
    for (AudioSource* player : mAudioPlayers) {
        if (player) player->SetVolume(volume);
    }
}

float AudioLayerEffect::GetVolume() const {
    // SetVolume gives the players one common volume, so the front one can answer for the layer.
    return !mAudioPlayers.empty() && mAudioPlayers.front() ? mAudioPlayers.front()->Volume() : 1;
}

void AudioLayerEffect::Destroy() {
    for (AudioSource* player : mAudioPlayers) mAudioServer.DestroyAudioPlayer(player);
    mAudioPlayers.clear();
}

}  // namespace tarnvale
