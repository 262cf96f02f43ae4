#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/audio/mixer.h"
#include "engine/platform/assets.h"
#include "foundation/services/sound_manager.h"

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

/// What the mixer makes of one sample: the same value while it leaves the sound alone.
float Mixed(float sample) {
    Mixer mixer;
    const auto sound = std::make_shared<Sound>();
    sound->clip.samples = {sample};
    sound->ready = true;
    mixer.Add(std::make_shared<Voice>(sound, 1.0f, 1.0f, false));
    std::vector<float> output(1);
    mixer.Mix(output);
    return output.front();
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
            EXPECT_EQ(Mixed(sum), sum) << clip << " on " << musicName;
        }
    }
}

}  // namespace
}  // namespace zolvane
