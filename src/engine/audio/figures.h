#pragma once

#include <span>
#include <vector>

namespace engine {

/// What a clip measures, in seconds and in decibels relative to full scale.
struct ClipFigures {
    double seconds = 0;
    double peak = 0;
    /// The loudest tenth of a second: the mean power of the window of 100 ms that has the most.
    double loudness = 0;
    /// The same through a phone's small speaker.
    double speakerLoudness = 0;
    /// How much of the clip's energy the small speaker loses.
    double speakerLoss = 0;
    /// The time that the end lies 40 dB or more under the peak: near silence, that a listener waits through.
    double silentTail = 0;
};

/// A phone's small speaker, stood in for by a high-pass at 300 Hz that falls by 24 dB an octave below it.
std::vector<float> SmallSpeaker(std::span<const float> samples);

/// The figures of mono samples at the mixer's rate, played at a volume.
ClipFigures Measure(std::span<const float> samples, float volume = 1);

/// 20 log10 of an amplitude, and a floor of -200 dB for silence.
double Decibels(double amplitude);

}  // namespace engine
