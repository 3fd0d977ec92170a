/*
 * Plays clips through a fixed set of SDL_mixer channels and keeps loaded clips in a cache. The
 * device may be closed: clips then carry a length but no samples, and sources keep time in
 * silence. A source remembers its channel number, while g_channelOwners decides whether the
 * channel is still its own. Open and Close empty the cache, since what a clip holds depends on the
 * device.
 */
#include "engine/audio/AudioSource.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <limits>
#include <map>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace tarnvale {
namespace {

// The rate of the shipped clips, so that loading one never resamples it.
constexpr int kSampleRate = 24000;
// At 24000 frames a second, 1024 frames last about 43 ms.
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 40;

bool g_open = false;
std::array<const AudioSource*, kChannels> g_channelOwners{};

struct ClipCache {
    std::map<std::string, std::shared_ptr<const AudioClip>> clips;
    int generation = 0;
    int releases = 0;
};

ClipCache& Cache() {
    static auto* cache = new ClipCache;  // never freed: at exit the mixer may be gone first
    return *cache;
}

std::shared_ptr<const AudioClip> Decode(const std::filesystem::path& file, std::string_view name) {
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &size))
        throw AssetError(Format("{0}: {1}", file.string(), SDL_GetError()));
    SDL_FreeWAV(bytes);

    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    // A 16-bit mono clip has 2 bytes a frame, so 48000 bytes at 24000 Hz last 1 second. The length
    // is found without the mixer, so it is known with the device closed too.
    const int frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
    clip->seconds = static_cast<float>(size) / static_cast<float>(frameBytes) / static_cast<float>(format.freq);
    if (!g_open) return clip;
    clip->samples.reset(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    if (!clip->samples) throw AssetError(Format("{0}: {1}", file.string(), Mix_GetError()));
    return clip;
}

int MixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

}  // namespace

bool AudioDevice::Open() {
    if (g_open) return true;
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) != 0) {
        Log::Info("playing without sound: {0}", SDL_GetError());
        return false;
    }
    Mix_AllocateChannels(kChannels);
    // Clips loaded while the device was closed have no samples and must be decoded again.
    Cache().clips.clear();
    g_open = true;
    return true;
}

void AudioDevice::Close() {
    if (!std::exchange(g_open, false)) return;
    // Comes before Mix_CloseAudio, so that chunks held by the cache alone are freed while the
    // mixer is open.
    Cache().clips.clear();
    g_channelOwners = {};
    Mix_CloseAudio();
}

std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view path) {
    ClipCache& cache = Cache();
    if (std::exchange(cache.generation, Assets::Generation()) != Assets::Generation()) cache.clips.clear();
    // After a release, clips that nobody but the cache holds are dropped; a count of 1 is the
    // cache's own.
    if (std::exchange(cache.releases, Assets::Releases()) != Assets::Releases())
        std::erase_if(cache.clips, [](const auto& entry) { return entry.second.use_count() == 1; });
    auto& clip = cache.clips[Assets::Normalize(path)];
    if (clip) return clip;
    if (const auto file = Assets::Locate(path, {".wav"})) clip = Decode(*file, path.substr(path.rfind('/') + 1));
    return clip;
}

void AudioSource::Play(std::shared_ptr<const AudioClip> clip, bool loop) {
    Stop();
    _clip = std::move(clip);
    if (!_clip) return;
    // Set before the channel is sought, so IsPlaying follows the clip's length even when there is
    // no device or no free channel.
    _endTime = loop ? std::numeric_limits<float>::infinity() : Time::RealTime() + _clip->seconds;
    if (!g_open || !_clip->samples) return;

    _channel = Mix_GroupAvailable(-1);
    if (_channel < 0) return;
    // Overwrites a former owner whose sound has run out; that source then no longer touches the
    // channel.
    g_channelOwners[_channel] = this;
    Mix_Volume(_channel, MixerVolume(_volume));
    Mix_PlayChannel(_channel, _clip->samples.get(), loop ? -1 : 0);
}

void AudioSource::Pause() {
    _endTime = 0;
    if (OwnsChannel()) Mix_Pause(_channel);
}

void AudioSource::Stop() {
    _endTime = 0;
    if (!OwnsChannel()) return;
    Mix_HaltChannel(_channel);
    g_channelOwners[_channel] = nullptr;
}

bool AudioSource::IsPlaying() const {
    return Time::RealTime() < _endTime;
}

void AudioSource::SetVolume(float volume) {
    // NaN fails the comparison and becomes 0. The range matters because Mix_Volume takes a
    // negative volume as a mere query; 0.5 becomes 64 of 128.
    _volume = volume > 0 ? std::min(volume, 1.0f) : 0;
    if (OwnsChannel()) Mix_Volume(_channel, MixerVolume(_volume));
}

bool AudioSource::OwnsChannel() const {
    return _channel >= 0 && g_channelOwners[_channel] == this;
}

}  // namespace tarnvale
