/*
 * Turns a Description into samples by adding up notes computed on the spot. Render walks the
 * tracks: AddTrack splits the notes text into timed entries and AddNote adds each pitch onto one
 * shared buffer, which grows as needed, so notes and tracks may overlap. The finished mix then
 * passes through echo, loop folding or trimming, and the peak limit, in that order. Notes carry no
 * state over to one another, as phase, filters and noise start afresh in each.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>

#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"

namespace engine::synth {
namespace {

constexpr float kRate = AudioClip::kSampleRate;
constexpr float kHighestPeak = 0.9f;

std::size_t SampleAt(double seconds) {
    return static_cast<std::size_t>(std::max(0, RoundToInt(seconds * kRate)));
}

float Frequency(std::string_view note) {
    // A letter's position in this string is its semitone above C, the blanks standing for the
    // sharps: C is 0, E 4, F 5 and B 11. "Bb5" thus gives 5 * 12 + 11 - 1 = 70, which is 13
    // semitones above A4 (57), or about 932 Hz.
    constexpr std::string_view kScale = "C D EF G A B";
    constexpr float kConcertPitch = 440;
    constexpr int kConcertPitchSemitone = 4 * 12 + 9;

    const std::size_t letter = note.size() < 2 ? std::string_view::npos : kScale.find(note[0]);
    if (letter == std::string_view::npos) throw std::invalid_argument(fmt::format("'{}' is not a note", note));
    const int accidental = (note[1] == '#') - (note[1] == 'b');
    const int semitone = ParseInt(note.substr(accidental ? 2 : 1)) * 12 + static_cast<int>(letter) + accidental;
    return kConcertPitch * std::exp2(static_cast<float>(semitone - kConcertPitchSemitone) / 12);
}

// Expects a phase from 0 up to but not including 1, one full turn of the wave. Noise ignores it
// and draws a new value each time.
float Oscillate(Wave wave, float phase, RandomGenerator& noise) {
    switch (wave) {
        case Wave::Sine: return std::sin(2 * kPi * phase);
        case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
        case Wave::Square: return phase < 0.5f ? 1 : -1;
        case Wave::Saw: return 2 * phase - 1;
        case Wave::Noise: break;
    }
    return noise.Range(-1.0f, 1.0f);
}

float Envelope(const Track& track, float time, float duration) {
    // An attack of 0 never reaches the division, since time starts at 0.
    float level = time < track.attack ? time / track.attack : 1;
    if (track.decay > 0) level *= std::exp(-time / track.decay);
    if (time > duration) level *= 1 - InverseLerp(0, track.release, time - duration);
    return level;
}

void AddNote(std::vector<float>& samples, const Track& track, float frequency, double start, float duration) {
    const std::size_t first = SampleAt(start);
    const std::size_t count = SampleAt(duration + track.release);
    samples.resize(std::max(samples.size(), first + count));

    // Seeding with the start position makes noise repeatable from one rendering to the next, yet
    // different for notes that start at different samples.
    RandomGenerator noise(static_cast<std::int64_t>(first));
    // One-pole filter weights. At 1 `filtered` equals the raw wave, and at 0 `low` stays 0, so a
    // filter that is off changes nothing. A low-pass at 1000 Hz gives about 0.13.
    const float smoothing = track.lowpass > 0 ? 1 - std::exp(-2 * kPi * track.lowpass / kRate) : 1;
    const float thinning = track.highpass > 0 ? 1 - std::exp(-2 * kPi * track.highpass / kRate) : 0;
    float phase = 0;
    float filtered = 0;
    float low = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) / kRate;
        filtered += (Oscillate(track.wave, phase, noise) - filtered) * smoothing;
        low += (filtered - low) * thinning;
        samples[first + i] += (filtered - low) * Envelope(track, time, duration) * track.volume;
        phase += frequency * std::exp2(track.slide * InverseLerp(0, duration, time) / 12) / kRate;
        // Keeps only the fraction of a turn, as Oscillate requires.
        phase -= std::floor(phase);
    }
}

/// Returns the time at which the track's last step ends.
double AddTrack(std::vector<float>& samples, const Track& track) {
    double time = track.start;
    for (int pass = 0; pass < track.repeat; ++pass) {
        for (const std::string& entry : Split(track.notes, ' ', true)) {
            const std::vector<std::string> parts = Split(entry, ':');
            const float duration = track.step * (parts.size() > 1 ? ParseFloat(parts[1]) : 1);
            // The notes of a chord share one start; only the entry moves time on. With a step of
            // 0.06, "B5 E6:3" starts at 0 and 0.06 and ends at 0.24, release not counted.
            for (const std::string& note : Split(parts[0], '+')) {
                if (note != "-") AddNote(samples, track, Frequency(note), time, duration);
            }
            time += duration;
        }
    }
    return time;
}

void AddEcho(std::vector<float>& samples, std::size_t delay) {
    constexpr float kFeedback = 0.25f;
    constexpr std::size_t kAudibleRepeats = 3;
    samples.resize(samples.size() + kAudibleRepeats * delay);
    // Reads samples that already hold their own echo, so going forwards yields repeats at 1/4,
    // 1/16 and 1/64.
    for (std::size_t i = delay; i < samples.size(); ++i) samples[i] += samples[i - delay] * kFeedback;
}

void FoldIntoLoop(std::vector<float>& samples, std::size_t length) {
    // With a length of 1000, sample 2500 lands on 500. The check for 0 guards the remainder.
    for (std::size_t i = length; length > 0 && i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

/// Cuts the end that lies far below the peak, where only the last echoes are left, and fades the last few
/// milliseconds so that the sound still ends on silence.
void TrimSilence(std::vector<float>& samples) {
    constexpr float kBelowPeak = 0.002f;
    const std::size_t fadeLength = SampleAt(0.005);
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    std::size_t end = samples.size();
    while (end > 0 && std::abs(samples[end - 1]) < peak * kBelowPeak) --end;
    if (end == samples.size()) return;
    samples.resize(end);
    const std::size_t fade = std::min(fadeLength, end);
    for (std::size_t i = 0; i < fade; ++i) samples[end - 1 - i] *= static_cast<float>(i) / fade;
}

void LimitPeak(std::vector<float>& samples) {
    // Starting from the limit means that quiet sounds are multiplied by 1, never raised; a peak of
    // 1.8 halves everything.
    float peak = kHighestPeak;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    for (float& sample : samples) sample *= kHighestPeak / peak;
}

}  // namespace

void Track::Fields(JsonFields& f) {
    f("wave", wave);
    f("notes", notes);
    f("step", step);
    f("start", start);
    f("repeat", repeat);
    f("volume", volume);
    f("attack", attack);
    f("decay", decay);
    f("release", release);
    f("slide", slide);
    f("lowpass", lowpass);
    f("highpass", highpass);
}

void Description::Fields(JsonFields& f) {
    f("tracks", tracks);
    f("loop", loop);
    f("echo", echo);
}

AudioClip Render(const Description& description) {
    AudioClip clip;
    double end = 0;
    for (const Track& track : description.tracks) end = std::max(end, AddTrack(clip.samples, track));
    // Comes before folding, so that the echo's tail also wraps into the loop's start.
    if (description.echo > 0) AddEcho(clip.samples, SampleAt(description.echo));
    if (description.loop) {
        FoldIntoLoop(clip.samples, SampleAt(end));
    } else {
        TrimSilence(clip.samples);
    }
    LimitPeak(clip.samples);
    return clip;
}

}  // namespace engine::synth
