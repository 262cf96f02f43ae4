/*
 * Measures a clip's length, levels and silent tail. Measure takes the loudness twice, from the
 * samples as they are and from a copy passed through the speaker filter, and compares the energy
 * of the two. Volume is applied to the amplitudes afterwards, so it shifts the levels but not the
 * speaker loss or the tail.
 */
#include "engine/audio/figures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/synth.h"

namespace engine {
namespace {

constexpr double kRate = AudioClip::kSampleRate;
constexpr double kSpeakerCutOff = 300;
constexpr std::size_t kLoudnessWindow = AudioClip::kSampleRate / 10;
// A tenth of the window, so neighbouring windows overlap by nine tenths and a loud moment is not
// split between two of them.
constexpr std::size_t kLoudnessHop = AudioClip::kSampleRate / 100;
constexpr double kTailBelowPeak = 0.01;  // -40 dB

double Energy(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples) sum += static_cast<double>(sample) * sample;
    return sum;
}

/// The mean power of the loudest window, as an amplitude. A clip shorter than the window counts as if padded with
/// silence: a short click is heard as quieter than a held note of the same level.
double LoudestWindow(std::span<const float> samples) {
    double loudest = 0;
    // The window that reaches the end is cut short and is the last. With a window of 100 and a hop
    // of 10, 125 samples give starts at 0, 10, 20 and 30. An empty span stops after one pass.
    for (std::size_t start = 0;; start += kLoudnessHop) {
        const std::size_t end = std::min(samples.size(), start + kLoudnessWindow);
        loudest = std::max(loudest, Energy(samples.subspan(start, end - start)));
        if (end == samples.size()) break;
    }
    // The divisor is the full window even for a shorter clip: a quarter of a window at a steady 1
    // gives 0.5, about 6 dB less.
    return std::sqrt(loudest / kLoudnessWindow);
}

}  // namespace

std::vector<float> SmallSpeaker(std::span<const float> samples) {
    // A fourth-order Butterworth high-pass: two second-order sections, by the bilinear transform.
    std::vector<float> out(samples.begin(), samples.end());
    // The tangent makes up for the frequency warping of the bilinear transform, so that the
    // cut-off lands on kSpeakerCutOff.
    const double k = std::tan(std::numbers::pi * kSpeakerCutOff / kRate);
    for (const double q : {0.54119610, 1.30656296}) {
        const double norm = 1 / (1 + k / q + k * k);
        const double b0 = norm, b1 = -2 * norm, b2 = norm;
        const double a1 = 2 * (k * k - 1) * norm, a2 = (1 - k / q + k * k) * norm;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        // The second section filters the first one's output in place, with its own history
        // starting from zero.
        for (float& sample : out) {
            const double x = sample;
            const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = x;
            y2 = y1;
            y1 = y;
            sample = static_cast<float>(y);
        }
    }
    return out;
}

double Decibels(double amplitude) {
    // The floor meets the curve without a jump, as 1e-10 is exactly -200 dB, and keeps zero away
    // from the logarithm.
    return amplitude > 1e-10 ? 20 * std::log10(amplitude) : -200;
}

ClipFigures Measure(std::span<const float> samples, float volume) {
    ClipFigures figures;
    if (samples.empty()) return figures;
    const std::vector<float> speaker = SmallSpeaker(samples);
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    // Walks back from the end to the last sample that reaches a hundredth of the peak: for a peak
    // of 0.5, that is 0.005. The comparison is strict, so an all-zero clip has no tail.
    std::size_t end = samples.size();
    while (end > 0 && std::abs(samples[end - 1]) < peak * kTailBelowPeak) --end;

    figures.seconds = static_cast<double>(samples.size()) / kRate;
    figures.peak = Decibels(peak * volume);
    figures.loudness = Decibels(LoudestWindow(samples) * volume);
    figures.speakerLoudness = Decibels(LoudestWindow(speaker) * volume);
    // Energies are already squares, hence 10 and not 20: a speaker that keeps a quarter of the
    // energy loses about 6 dB. The tiny minimum prevents a division by zero.
    figures.speakerLoss = 10 * std::log10(Energy(samples) / std::max(1e-30, Energy(speaker)));
    figures.silentTail = static_cast<double>(samples.size() - end) / kRate;
    return figures;
}

}  // namespace engine
