#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/audio/mixer.h"
#include "engine/core/fault.h"
#include "engine/platform/assets.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testing::ElementsAre;

std::shared_ptr<Voice> VoiceOf(std::vector<float> samples, float pitch, bool loop) {
    const auto sound = std::make_shared<Sound>();
    sound->clip.samples = std::move(samples);
    sound->ready = true;
    return std::make_shared<Voice>(sound, pitch, 1.0f, loop);
}

TEST(Synth, PlaysNotesInTuneAndNeverClips) {
    const AudioClip clip = synth::Render({.tracks = {{.notes = "Bb3:2", .step = 0.5f, .volume = 3}}, .loop = true});
    ASSERT_EQ(clip.samples.size(), AudioClip::kSampleRate);
    int cycles = 0;
    for (std::size_t i = 1; i < clip.samples.size(); ++i) {
        cycles += clip.samples[i - 1] < 0 && clip.samples[i] >= 0;
        ASSERT_LT(std::abs(clip.samples[i]), 1);
    }
    EXPECT_NEAR(cycles, 233, 1);
    EXPECT_THROW(synth::Render({.tracks = {{.notes = "H2"}}}), std::invalid_argument);
}

TEST(Mixer, AddsVoicesAtTheirPitchUntilTheyEnd) {
    Mixer mixer;
    const auto effect = VoiceOf({0.25f, 0.5f}, 0.5f, false);
    const auto music = VoiceOf({0, 0.125f}, 1, true);
    mixer.Add(effect);
    mixer.Add(music);
    std::vector<float> output(6);
    mixer.Mix(output);
    EXPECT_THAT(output, ElementsAre(0.25f, 0.5f, 0.5f, 0.375f, 0, 0.125f));
    EXPECT_FALSE(effect->playing);

    // A flood of effects neither clips nor pushes the music out.
    for (int i = 0; i < 100; ++i) mixer.Add(VoiceOf({0.5f}, 1, false));
    mixer.Mix(output);
    EXPECT_LE(output.front(), 1);
    EXPECT_TRUE(music->playing);

    music->playing = false;
    output.resize(1024);
    mixer.Mix(output);
    EXPECT_EQ(output.back(), 0);
    EXPECT_EQ(music.use_count(), 1);
}

class AudioTest : public testing::Test {
protected:
    void SetUp() override {
        assets.Write("audio/test.json", R"({"beep": {"tracks": [{"step": 0.01}]}})");
        Assets::SetRoot(assets.Path());
        Audio::Reload();
    }
    void TearDown() override {
        Audio::Close();
        Assets::SetRoot("");
        Audio::Reload();
        ResetFaultCount();
    }

    TempFolder assets;
};

TEST_F(AudioTest, WithoutADeviceLoopsStillPlayAndMissingSoundsAreFaults) {
    ResetFaultCount();
    AudioSource music("beep");
    music.Play();
    music.SetLoop(true);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(AudioSource(music).IsPlaying());
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(FaultCount(), 0);
    Audio::PlayOneShot("boop");
    EXPECT_EQ(FaultCount(), 1);
}

TEST_F(AudioTest, AReloadForgetsTheClipsThatAreGone) {
    Audio::PlayOneShot("beep");
    assets.Write("audio/test.json", R"({"boop": {"tracks": [{"step": 0.01}]}})");
    Audio::Reload();
    ResetFaultCount();
    Audio::PlayOneShot("boop");
    EXPECT_EQ(FaultCount(), 0);
    Audio::PlayOneShot("beep");
    EXPECT_EQ(FaultCount(), 1);
}

TEST_F(AudioTest, ADevicePlaysAClipToItsEnd) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio::Open());
    AudioSource source("beep", 1, true);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    source.SetLoop(false);
    while (source.IsPlaying()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace
}  // namespace engine
