/*
 * Checks which clips sound, and how loudly, as background tracks change, effects pile up and clips
 * fail to load; a separate test covers the log capture. The fixture writes small wave files, opens
 * the assets on them and then the audio device. Tests play through the shared manager and compare
 * the whole list of playing sources, so an extra sound fails them as surely as a missing one.
 */
#include <gtest/gtest.h>

#include "core/base/AudioManager.h"
#include "core/base/OutLog.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "support/TempFolder.h"

namespace tarnvale {
namespace {

using namespace std::string_literals;
using Names = std::vector<std::string>;

// Runs against SDL's silent driver, so that the mixer's channels are really used.
class AudioLayers : public testing::Test {
protected:
    AudioLayers() {
        // The s suffix keeps the zero bytes inside the header; a plain literal would end at the
        // first of them when joined to the samples.
        const std::string oneSecond =
            "RIFF\x64\x1F\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\x40\x1F\0\0"s +
            std::string(8000, '\x80');
        for (const std::string name : {"a", "b", "c"}) folder.Write("audio/" + name + ".wav", oneSecond);
        folder.Write("audio/broken.wav", "RIFF");
        Assets::Open(folder.Path());
        // Must be set before the device opens, since SDL picks its driver then.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        EXPECT_TRUE(AudioDevice::Open());
    }

    ~AudioLayers() override {
        // The manager goes while the device is still open. The scene and the folder are members,
        // so they outlast this body.
        AudioManager::ReleaseInstance();
        AudioDevice::Close();
    }

    // Volumes are rounded to two decimals, so float noise does not break the comparisons.
    Names Sounding() const {
        Names names;
        for (const AudioSource* source : scene.FindComponents<AudioSource>()) {
            if (source->IsPlaying()) names.push_back(Format("{0} {1:F2}", source->Clip()->name, source->Volume()));
        }
        return names;
    }

    void Fade(int steps) {
        for (int step = 0; step < steps; ++step) {
            scene.Advance();
            Audio()->UpdateBackgroundFade();
        }
    }

    TempFolder folder;
    Scene scene;
};

TEST_F(AudioLayers, OnlyThePreviousTrackFadesAndKeepsItsOwnVolume) {
    // By the time c starts, a is cut off and only b fades. Playing c again neither restarts it nor
    // begins another fade, and the new volume applies to c alone.
    for (const char* name : {"a", "b", "c", "c"}) Audio()->Play(AudioBackground, name);
    Audio()->SetVolume(AudioBackground, 0.9f);
    Fade(20);
    EXPECT_EQ(Sounding(), (Names{"b 0.30", "c 0.90"}));
    Fade(31);
    EXPECT_EQ(Sounding(), Names{"c 0.90"});

    Audio()->Stop(AudioBackground);
    EXPECT_EQ(Sounding(), Names());
    // After a stop, the same name must start again and not be taken for the track already playing.
    Audio()->Play(AudioBackground, "c");
    EXPECT_EQ(Sounding(), Names{"c 0.90"});
}

TEST_F(AudioLayers, TheTwentyFirstEffectCutsTheFirst) {
    Audio()->Play(AudioEffect, "a");
    // One a and twenty b make 21 effects for 20 places, so the oldest is dropped.
    for (int i = 0; i < 20; ++i) Audio()->Play(AudioEffect, "b");
    EXPECT_EQ(Sounding(), Names(20, "b 1.00"));
    scene.Run(1.1f);
    EXPECT_EQ(Sounding(), Names());
}

TEST_F(AudioLayers, MissingAndMalformedClipsAreLoggedAndSilent) {
    Names logged;
    // Flushes entries left from earlier, which would otherwise reach the new listener and be
    // counted.
    Log::Deliver();
    const auto listener = Log::Listen([&](const LogEntry& entry) { logged.push_back(entry.text); });
    for (const char* name : {"", "absent", "broken"}) Audio()->Play(AudioUI, name);
    Log::Deliver();
    // Three plays give two entries, because the empty name is silent without being logged.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0], "audio:absent");
    EXPECT_NE(logged[1].find("broken.wav"), std::string::npos);
    EXPECT_EQ(Sounding(), Names());
}

TEST(LogCapture, KeepsTheLastLinesAndUploadsEachNewTraceTenTimesAtMost) {
    OutLog capture;
    int uploads = 0;
    capture.upload = [&] { ++uploads; };
    capture.HandleLog("mere error", "elsewhere", LogType::Error);
    for (int i = 0; i < 3; ++i) capture.HandleLog("boom", "here", LogType::Exception);
    EXPECT_EQ(uploads, 1);
    // Forty new traces could ask for forty uploads, but one is already spent, so only nine more go
    // out.
    for (int i = 0; i < 40; ++i) capture.HandleLog("boom", ToText(i), LogType::Exception);
    EXPECT_EQ(uploads, 10);
    EXPECT_EQ(OutLog::GetLogLines(), 31u);
    // Index 30 is the last of the 31 lines; one past it gives an empty text instead of failing.
    EXPECT_EQ(OutLog::GetLogLinesTxt(30), "39");
    EXPECT_EQ(OutLog::GetLogLinesTxt(31), "");
}

}  // namespace
}  // namespace tarnvale
