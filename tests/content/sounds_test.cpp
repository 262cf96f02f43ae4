#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/audio/figures.h"
#include "engine/audio/mixer.h"
#include "engine/platform/assets.h"
#include "foundation/services/sound_manager.h"
#include "sound/kinds.h"

namespace zolvane {
namespace {

struct SoundTables {
    OrderedMap<std::string, SoundData> dicoSFX;
    OrderedMap<std::string, SoundData> dicoLoops;

    JSON_FIELDS(dicoSFX, dicoLoops);
};

float Peak(const AudioClip& clip) {
    float peak = 0;
    for (const float sample : clip.samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// What the mixer makes of a steady level, once the voice has risen from silence: the same, at the mix's level, while
/// it leaves the sound alone.
float Mixed(float level) {
    Mixer mixer;
    const auto sound = std::make_shared<Sound>();
    sound->clip.samples.assign(1000, level);
    sound->ready = true;
    mixer.Add(std::make_shared<Voice>(sound, 1.0f, 1.0f, false));
    std::vector<float> output(500);
    mixer.Mix(output);
    return output.back();
}

// The mixer bends peaks that would clip, which is right for a crowded moment but distorts a lone effect. So any one
// effect, at its volume on top of the loudest music at the music's volume, stays below the level at which it bends.
TEST(Sounds, NoEffectOnTheLoudestMusicIsBentByTheMixer) {
    std::map<std::string, float> peaks;
    for (const std::string& file : Assets::List("audio", ".json")) {
        for (const auto& [name, description] : LoadData<OrderedMap<std::string, synth::Description>>(file))
            peaks[name] = Peak(synth::Render(description));
    }
    // The loudest sample of a clip as it is played. A clip that is not there must not pass as silence.
    const auto level = [&](const std::string& clip, const SoundData& data) {
        EXPECT_TRUE(peaks.contains(clip)) << "There is no sound " << clip;
        return peaks[clip] * data.volume;
    };
    const auto tables = LoadData<SoundTables>("data/sounds");
    std::pair<float, std::string> loudest;
    for (const auto& [name, data] : tables.dicoLoops) {
        for (const std::string& clip : data.clips) loudest = std::max(loudest, {level(clip, data), clip});
    }
    const auto [music, musicName] = loudest;
    ASSERT_GT(music, 0);
    for (const auto& [name, data] : tables.dicoSFX) {
        for (const std::string& clip : data.clips) {
            const float sum = music + level(clip, data);
            EXPECT_FLOAT_EQ(Mixed(sum), sum * Mixer::kHeadroom) << clip << " on " << musicName;
        }
    }
}

// A phone's speaker gives little below 300 Hz, where a sound made for headphones keeps most of its weight. Sounds of
// one kind are heard side by side, so none should stand out from, or be lost among, the others.
TEST(Sounds, EveryEffectCarriesOnASmallSpeakerAndIsAsLoudAsTheRestOfItsKind) {
    std::map<std::string, AudioClip> clips;
    for (const std::string& file : Assets::List("audio", ".json")) {
        for (const auto& [name, description] : LoadData<OrderedMap<std::string, synth::Description>>(file))
            clips[name] = synth::Render(description);
    }
    const auto tables = LoadData<SoundTables>("data/sounds");
    std::set<std::string> inKinds;
    for (const sound::Kind& kind : sound::Kinds()) {
        std::pair<double, std::string> quietest{1e9, ""}, loudest{-1e9, ""};
        std::pair<double, std::string> speakerQuietest{1e9, ""}, speakerLoudest{-1e9, ""};
        for (const std::string& name : kind.sounds) {
            inKinds.insert(name);
            ASSERT_TRUE(tables.dicoSFX.contains(name)) << name;
            const SoundData& data = tables.dicoSFX.at(name);
            ASSERT_FALSE(data.clips.empty()) << name;
            for (const std::string& clip : data.clips) {
                ASSERT_TRUE(clips.contains(clip)) << "There is no sound " << clip;
                const ClipFigures figures = Measure(clips.at(clip).samples, data.volume);
                EXPECT_LE(figures.speakerLoss, 6) << clip;
                quietest = std::min(quietest, {figures.loudness, clip});
                loudest = std::max(loudest, {figures.loudness, clip});
                speakerQuietest = std::min(speakerQuietest, {figures.speakerLoudness, clip});
                speakerLoudest = std::max(speakerLoudest, {figures.speakerLoudness, clip});
            }
        }
        EXPECT_LE(loudest.first - quietest.first, 6)
            << kind.name << ": " << loudest.second << " and " << quietest.second;
        EXPECT_LE(speakerLoudest.first - speakerQuietest.first, 6)
            << kind.name << " on a small speaker: " << speakerLoudest.second << " and " << speakerQuietest.second;
    }
    for (const auto& [name, data] : tables.dicoSFX) EXPECT_TRUE(inKinds.contains(name)) << name << " is of no kind";
}

}  // namespace
}  // namespace zolvane
