/*
 * Checks sound from the bottom up: notes rendered to clips, clips mixed as voices, clips measured,
 * and the Audio front end that finds sounds by name. The mixer tests make voices straight from
 * sample vectors, so that the expected output can be worked out by hand and scaled by
 * Mixer::kHeadroom. A mixer carries its voices from one Mix to the next, so later blocks in a test
 * go on where earlier ones stopped. The Audio tests touch state shared by the whole process (asset
 * root, loaded clips, device, fault count), which their fixture sets up and puts back.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/audio/figures.h"
#include "engine/audio/mixer.h"
#include "engine/core/fault.h"
#include "engine/platform/assets.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testing::ElementsAre;

// No loader fills this sound, so ready is set by hand once the samples are in place. The volume is
// 1, which leaves pitch and headroom as the factors to reckon with.
std::shared_ptr<Voice> VoiceOf(std::vector<float> samples, float pitch, bool loop) {
    const auto sound = std::make_shared<Sound>();
    sound->clip.samples = std::move(samples);
    sound->ready = true;
    return std::make_shared<Voice>(sound, pitch, 1.0f, loop);
}

TEST(Synth, PlaysNotesInTuneAndNeverClips) {
    // Two steps of half a second make one second, so the upward zero crossings counted below are
    // the pitch in hertz, about 233 for Bb3. A volume of 3 would go far past full scale if the
    // samples were not held below 1.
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

/// Past the rise from silence at a voice's start.
constexpr std::size_t kRisen = 200;

/// From the sample before them, silence by default, and between them.
float LargestStep(std::span<const float> samples, float before = 0) {
    float largest = 0;
    // The exchange yields the previous sample while storing this one. Passing the last sample of
    // the block before as the start checks the seam between two blocks as well.
    for (const float sample : samples) largest = std::max(largest, std::abs(sample - std::exchange(before, sample)));
    return largest;
}

TEST(Mixer, AddsVoicesAtTheirPitchUntilTheyEnd) {
    Mixer mixer;
    std::vector<float> steps(400, 0.25f);
    steps.resize(800, 0.5f);
    // At half pitch the 800 samples last for 1600 of output: output[200] reads near sample 100
    // (0.25), output[1500] near 750 (0.5), and at 1700 the loop is heard alone.
    const auto effect = VoiceOf(steps, 0.5f, false);
    const auto music = VoiceOf(std::vector(100, 0.125f), 1, true);
    mixer.Add(effect);
    mixer.Add(music);
    std::vector<float> output(2000);
    mixer.Mix(output);
    EXPECT_FLOAT_EQ(output[kRisen], (0.25f + 0.125f) * Mixer::kHeadroom);
    EXPECT_FLOAT_EQ(output[1500], (0.5f + 0.125f) * Mixer::kHeadroom);
    EXPECT_FLOAT_EQ(output[1700], 0.125f * Mixer::kHeadroom);
    EXPECT_FALSE(effect->playing);

    // A flood of effects neither clips nor pushes the music out.
    for (int i = 0; i < 100; ++i) mixer.Add(VoiceOf(std::vector(1000, 0.5f), 1, false));
    mixer.Mix(output);
    EXPECT_LE(*std::ranges::max_element(output), 1);
    EXPECT_TRUE(music->playing);

    // Clearing the flag from outside is how a voice is stopped. The longer block leaves room for
    // its fade, after which the mixer lets go of its reference and the test holds the last one.
    music->playing = false;
    output.resize(4096);
    mixer.Mix(output);
    EXPECT_EQ(output.back(), 0);
    EXPECT_EQ(music.use_count(), 1);
}

// A loop's first sample is rarely 0, and a stolen voice is cut in the middle: either would click.
TEST(Mixer, StartsAndCutsEveryVoiceWithoutAStep) {
    constexpr float kLevel = 0.8f * Mixer::kHeadroom;
    // When no step reaches a hundredth of the level, the way from silence to that level takes more
    // than a hundred samples.
    constexpr float kSmallStep = kLevel / 100;
    Mixer mixer;
    const auto music = VoiceOf(std::vector(64, 0.8f), 1, true);
    mixer.Add(music);
    std::vector<float> output(1024);
    mixer.Mix(output);
    EXPECT_LT(LargestStep(output), kSmallStep);
    EXPECT_FLOAT_EQ(output.back(), kLevel);

    music->playing = false;
    mixer.Mix(output);
    EXPECT_LT(LargestStep(output, kLevel), kSmallStep);
    EXPECT_EQ(output.back(), 0);

    // Every voice busy: the oldest makes room for a newcomer, and fades out as it goes.
    const auto oldest = VoiceOf(std::vector(100000, 0.02f), 1, false);
    mixer.Add(oldest);
    // Starts at 1 because the oldest voice has a place already; the music has faded out and needs
    // none.
    for (std::size_t i = 1; i < Mixer::kMaxVoices; ++i) mixer.Add(VoiceOf(std::vector(100000, 0.01f), 1, false));
    mixer.Mix(output);
    const float before = output.back();
    // The newcomer is silent, so what changes in the output is the oldest voice fading. The other
    // kMaxVoices - 1 voices at 0.01 are what remains at the end.
    mixer.Add(VoiceOf(std::vector(100000, 0.0f), 1, false));
    EXPECT_FALSE(oldest->playing);
    mixer.Mix(output);
    EXPECT_LT(LargestStep(output, before), 0.02f * Mixer::kHeadroom / 100);
    EXPECT_NEAR(output.back(), 0.01f * (Mixer::kMaxVoices - 1) * Mixer::kHeadroom, 1e-6);
}

TEST(Mixer, LeavesHeadroomAndCountsTheSamplesThatItBends) {
    Mixer mixer;
    mixer.Add(VoiceOf(std::vector(2000, 1.0f), 1, false));
    std::vector<float> output(1000);
    mixer.Mix(output);
    EXPECT_FLOAT_EQ(output.back(), Mixer::kHeadroom);
    EXPECT_EQ(mixer.SoftenedSamples(), 0);

    // Two full voices sum to twice the headroom, which is bent to end between 0.8 and 1. The count
    // may fall short of the block's 1000 samples because the second voice is still rising at
    // first.
    mixer.Add(VoiceOf(std::vector(2000, 1.0f), 1, false));
    mixer.Mix(output);
    EXPECT_LT(output.back(), 1);
    EXPECT_GT(output.back(), 0.8f);
    EXPECT_GT(mixer.SoftenedSamples(), 800);
}

// Copies that start in one frame would add in phase, at four times the level for four; heard together they are
// as loud as copies that do not line up.
TEST(Mixer, CopiesStartedTogetherAddTheirPowersNotTheirSamples) {
    // The copies share this one Sound; the voice that VoiceOf made around it is dropped.
    const auto sound = VoiceOf(std::vector(4000, 0.1f), 1, false)->sound;
    const auto copy = [&](float volume = 1, float pitch = 1) {
        return std::make_shared<Voice>(sound, pitch, volume, false);
    };
    Mixer mixer;
    mixer.AddOneShot(copy());
    // The squares of the volumes add up to 1 + 4 * 0.25 = 2, so the group is sqrt(2) times as loud
    // as the full copy. Adding samples would make it 3 times.
    for (int i = 0; i < 4; ++i) mixer.AddOneShot(copy(0.5f));
    std::vector<float> output(1000);
    mixer.Mix(output);
    EXPECT_NEAR(output.back(), 0.1f * std::sqrt(2.0f) * Mixer::kHeadroom, 1e-6);

    // No more than twice the loudest copy, however many there are.
    Mixer crowded;
    // Ten equal copies would come to sqrt(10), about 3.2 times one of them, so the limit of 2
    // decides.
    for (int i = 0; i < 10; ++i) crowded.AddOneShot(copy());
    crowded.Mix(output);
    EXPECT_NEAR(output.back(), 0.2f * Mixer::kHeadroom, 1e-6);

    // One that comes later, or at another pitch, plays on its own.
    mixer.AddOneShot(copy());
    // At double pitch this block uses up 2000 of the 4000 samples, so all the voices still sound
    // at its end: sqrt(2) for the first group and 1 for each newcomer.
    mixer.AddOneShot(copy(1, 2));
    mixer.Mix(output);
    EXPECT_NEAR(output.back(), 0.1f * (std::sqrt(2.0f) + 2) * Mixer::kHeadroom, 1e-6);
}

TEST(Synth, AnEchoEndsWhereItFadesAway) {
    const AudioClip clip = synth::Render({.tracks = {{.notes = "A5", .step = 0.05f}}, .echo = 0.2f});
    const float peak = *std::ranges::max_element(clip.samples);
    // Walks back to the last sample that reaches a five-hundredth of the peak. Less than a
    // hundredth of a second may follow it, or the clip would carry useless silence.
    std::size_t end = clip.samples.size();
    while (std::abs(clip.samples[end - 1]) < peak / 500) --end;
    EXPECT_LT(clip.samples.size() - end, AudioClip::kSampleRate / 100);
    EXPECT_EQ(clip.samples.back(), 0);
    // Three repeats, each a quarter as loud as the one before.
    EXPECT_NEAR(static_cast<float>(clip.samples.size()) / AudioClip::kSampleRate, 0.08f + 3 * 0.2f, 0.02f);
}

TEST(Figures, ASmallSpeakerLosesTheBassAndKeepsTheMiddle) {
    const auto tone = [](const char* note) {
        return synth::Render({.tracks = {{.wave = synth::Wave::Sine, .notes = note, .step = 0.5f}}}).samples;
    };
    const ClipFigures bass = Measure(tone("A2")), middle = Measure(tone("A5"));
    EXPECT_GT(bass.speakerLoss, 20);
    EXPECT_LT(middle.speakerLoss, 0.1);
    EXPECT_NEAR(middle.peak, Decibels(0.5), 0.1);
    // The loudness of a sine is its peak over sqrt(2): 0.5 / 1.414 is about 0.354, or -9 decibels.
    // Halving the volume, as in the last check, takes off 20 * log10(2), about 6.
    EXPECT_NEAR(middle.loudness, Decibels(0.5 / std::sqrt(2)), 0.2);
    EXPECT_NEAR(bass.speakerLoudness, bass.loudness - bass.speakerLoss, 1);
    EXPECT_NEAR(Measure(tone("A5"), 0.5f).loudness, middle.loudness - 6, 0.1);
}

class AudioTest : public testing::Test {
protected:
    void SetUp() override {
        assets.Write("audio/test.json", R"({"beep": {"tracks": [{"step": 0.01}]}})");
        Assets::SetRoot(assets.Path());
        // Must follow SetRoot, since the sounds are read from under the root.
        Audio::Reload();
    }
    // The device closes before its clips are replaced, and the reload comes after the root is
    // reset so that beep does not stay loaded for a later test. The folder object outlives all
    // this, as a fixture is destroyed after TearDown.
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
    // Reset after the reload, so that the counts below come from the two one-shots alone.
    ResetFaultCount();
    Audio::PlayOneShot("boop");
    EXPECT_EQ(FaultCount(), 0);
    Audio::PlayOneShot("beep");
    EXPECT_EQ(FaultCount(), 1);
}

TEST_F(AudioTest, ADevicePlaysAClipToItsEnd) {
    // SDL reads this when its audio starts, so it has to be set before Open. The dummy driver
    // takes samples without any hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio::Open());
    // The clip is very short, so it starts as a loop: otherwise it could end before IsPlaying is
    // checked. Turning the loop off then lets it run out.
    AudioSource source("beep", 1, true);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    source.SetLoop(false);
    while (source.IsPlaying()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace
}  // namespace engine
