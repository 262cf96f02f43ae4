#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A volume moves to its new value over about 10 ms: a jump would click.
constexpr float kGainStep = 100.0f / AudioClip::kSampleRate;

void MixVoice(Voice& voice, std::span<float> output, bool muted) {
    if (!voice.sound->ready) return;
    const std::vector<float>& samples = voice.sound->clip.samples;
    const auto length = static_cast<double>(samples.size());
    const bool loop = voice.loop;
    const float target = voice.playing && !muted ? voice.volume.load() : 0;
    if (voice.position == 0) voice.gain = target;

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
        voice.gain += std::clamp(target - voice.gain, -kGainStep, kGainStep);
        sum += std::lerp(samples[index], next, static_cast<float>(voice.position - index)) * voice.gain;
        voice.position += voice.pitch;
    }
}

/// Leaves ordinary levels alone and bends the peaks of a crowded moment below full scale.
float Soften(float sample) {
    constexpr float kKnee = 0.8f;
    const float excess = std::abs(sample) - kKnee;
    return excess <= 0 ? sample : std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

void Mixer::Add(std::shared_ptr<Voice> voice) {
    const std::lock_guard lock(mutex);
    if (voices.size() >= kMaxVoices) {
        const auto oldest = std::ranges::find_if(voices, [](const auto& other) { return !other->loop; });
        if (oldest != voices.end()) {
            (*oldest)->playing = false;
            voices.erase(oldest);
        }
    }
    voices.push_back(std::move(voice));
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
    std::ranges::transform(output, output.begin(), Soften);
}

}  // namespace engine
