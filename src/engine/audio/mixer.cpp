#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A volume moves to its new value over about 10 ms: a jump would click.
constexpr float kGainStep = 100.0f / AudioClip::kSampleRate;
/// A voice rises from silence over 3 ms, whatever its first sample: a sound that starts on a step would click too.
constexpr int kStartSamples = AudioClip::kSampleRate * 3 / 1000;
constexpr float kStartStep = 1.0f / kStartSamples;
/// Where the soft clipper begins to bend.
constexpr float kKnee = 0.8f;
/// Copies of a sound started together are never more than this much louder than the loudest of them.
constexpr float kMostCopiesGain = 2;

void MixVoice(Voice& voice, std::span<float> output, bool muted) {
    if (!voice.sound->ready) return;
    const std::vector<float>& samples = voice.sound->clip.samples;
    const auto length = static_cast<double>(samples.size());
    const bool loop = voice.loop;
    const float target = voice.playing && !muted ? voice.volume.load() : 0;
    if (!voice.started) {
        voice.started = true;
        voice.gain = 0;
        voice.rising = kStartSamples;
    }

    for (float& sum : output) {
        if (voice.position >= length) {
            if (!loop || samples.empty()) {
                voice.playing = false;
                voice.gain = 0;
                return;
            }
            voice.position = std::fmod(voice.position, length);
        }
        const auto index = static_cast<std::size_t>(voice.position);
        const float next = index + 1 < samples.size() ? samples[index + 1] : loop ? samples.front() : 0;
        const float step = voice.rising > 0 ? kStartStep : kGainStep;
        voice.rising -= voice.rising > 0;
        voice.gain += std::clamp(target - voice.gain, -step, step);
        sum += std::lerp(samples[index], next, static_cast<float>(voice.position - index)) * voice.gain;
        voice.position += voice.pitch;
    }
}

/// Leaves ordinary levels alone and bends the peaks of a crowded moment below full scale.
float Soften(float sample) {
    const float excess = std::abs(sample) - kKnee;
    return excess <= 0 ? sample : std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

void Mixer::Add(std::shared_ptr<Voice> voice) {
    const std::lock_guard lock(mutex);
    const auto playing = [](const auto& other) { return other->playing.load(); };
    if (std::ranges::count_if(voices, playing) >= static_cast<std::ptrdiff_t>(kMaxVoices)) {
        const auto oldest =
            std::ranges::find_if(voices, [](const auto& other) { return other->playing && !other->loop; });
        if (oldest != voices.end()) (*oldest)->playing = false;
    }
    voices.push_back(std::move(voice));
}

void Mixer::AddOneShot(std::shared_ptr<Voice> voice) {
    {
        const std::lock_guard lock(mutex);
        const auto twin = std::ranges::find_if(voices, [&](const auto& other) {
            return !other->started && other->playing && !other->loop && other->sound == voice->sound &&
                   other->pitch == voice->pitch;
        });
        if (twin != voices.end()) {
            Voice& copies = **twin;
            if (copies.loudestCopy == 0) copies.loudestCopy = copies.volume;
            copies.loudestCopy = std::max(copies.loudestCopy, voice->volume.load());
            copies.volume =
                std::min(std::hypot(copies.volume.load(), voice->volume.load()), kMostCopiesGain * copies.loudestCopy);
            voice->playing = false;
            return;
        }
    }
    Add(std::move(voice));
}

void Mixer::Clear() {
    const std::lock_guard lock(mutex);
    for (const auto& voice : voices) voice->playing = false;
    voices.clear();
}

void Mixer::Mix(std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    const std::lock_guard lock(mutex);
    for (const auto& voice : voices) MixVoice(*voice, output, muted);
    std::erase_if(voices, [](const auto& voice) { return !voice->playing && voice->gain == 0; });
    std::uint64_t bent = 0;
    for (float& sample : output) {
        sample *= kHeadroom;
        bent += std::abs(sample) > kKnee;
        sample = Soften(sample);
    }
    softened += bent;
}

}  // namespace engine
