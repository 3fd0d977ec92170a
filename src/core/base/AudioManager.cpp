/*
 * Keeps the single audio manager, which maps each layer id to a layer object and forwards calls to
 * it. The instance is built on first use, together with its server, its layers and their starting
 * volumes. Once Destroy has emptied the map, layer lookups give null, so calls do nothing and
 * GetVolume answers 1 until ReleaseInstance lets a new instance be built.
 */
#include "core/base/AudioManager.h"

#include "core/base/AudioLayers.h"

namespace tarnvale {
namespace {

constexpr int kEffectPlayers = 20;
constexpr int kUiPlayers = 5;

std::unique_ptr<AudioManager> _instance;

}  // namespace

AudioManager* AudioManager::Instance() {
    if (!_instance) _instance.reset(new AudioManager);
    return _instance.get();
}

void AudioManager::ReleaseInstance() {
    // Resetting the pointer alone would leave the players on their node, because the layers remove
    // them only in Destroy.
    if (_instance) _instance->Destroy();
    _instance.reset();
}

AudioManager::AudioManager() : mAudioServer(std::make_unique<AudioServer>()) {
    AudioServer& server = *mAudioServer;
    // Must come before the layers, whose constructors already create players on the server's node.
    server.Create("audio");
    mAudioLayers[AudioBackground] = std::make_unique<AudioLayerBackground>(server);
    mAudioLayers[AudioEffect] = std::make_unique<AudioLayerEffect>(server, kEffectPlayers);
    mAudioLayers[AudioUI] = std::make_unique<AudioLayerUI>(server, kUiPlayers);
    // With a single player, a new clip on this layer replaces the one before it.
    mAudioLayers[AudioTalk] = std::make_unique<AudioLayerUI>(server, 1);
    mAudioLayers[AudioLearn] = std::make_unique<AudioLayerUI>(server, 1);
    mAudioLayers[AudioRun] = std::make_unique<AudioLayerBackground>(server);
    SetVolume(AudioBackground, 0.5f);
    SetVolume(AudioTalk, 0.3f);
    SetVolume(AudioRun, 0.5f);
}

// Defined here because the header only forward-declares AudioServer and IAudioLayer, and
// unique_ptr needs the full types to delete them.
AudioManager::~AudioManager() = default;

IAudioLayer* AudioManager::Layer(_eAudioLayer layer) const {
    const auto found = mAudioLayers.find(layer);
    return found != mAudioLayers.end() ? found->second.get() : nullptr;
}

void AudioManager::Play(_eAudioLayer layer, const std::string& sound_name) {
    if (IAudioLayer* target = Layer(layer); target && !sound_name.empty()) target->Play(sound_name);
}

void AudioManager::Stop(_eAudioLayer layer) {
    if (IAudioLayer* target = Layer(layer)) target->Stop();
}

void AudioManager::SetVolume(_eAudioLayer layer, float volume) {
    if (IAudioLayer* target = Layer(layer)) target->SetVolume(volume);
}

float AudioManager::GetVolume(_eAudioLayer layer) const {
    const IAudioLayer* target = Layer(layer);
    return target ? target->GetVolume() : 1;
}

void AudioManager::UpdateBackgroundFade() {
    if (IAudioLayer* music = Layer(AudioBackground)) music->UpdateFade();
}

void AudioManager::Destroy() {
    for (const auto& [id, layer] : mAudioLayers) layer->Destroy();
    mAudioLayers.clear();
}

}  // namespace tarnvale
