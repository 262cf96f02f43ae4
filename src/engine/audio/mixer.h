#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/synth.h"

namespace engine {

/// A described sound, and its samples once a background thread has rendered them.
struct Sound {
    synth::Description description;
    AudioClip clip;
    std::atomic<bool> requested = false;
    std::atomic<bool> ready = false;
};

/// One playing of a sound. The main thread steers it through the atomic members; the rest is the mixer's.
struct Voice {
    std::shared_ptr<const Sound> sound;
    float pitch = 1;
    std::atomic<float> volume = 1;
    std::atomic<bool> loop = false;
    std::atomic<bool> playing = true;

    double position = 0;
    float gain = 0;
    /// Whether the mixer has begun it, and for how many more samples it rises from silence.
    bool started = false;
    int rising = 0;
    /// Of the copies started with it, the loudest volume.
    float loudestCopy = 0;
};

/// Adds the playing voices up into the samples that go to the sound device.
class Mixer {
public:
    static constexpr std::size_t kMaxVoices = 32;

    /// The level of the mix before the soft clipper: what is left between a busy moment and full scale.
    static constexpr float kHeadroom = 0.63f;

    /// When all voices are busy, the oldest that is not a loop makes room, and fades out in a few milliseconds.
    void Add(std::shared_ptr<Voice> voice);
    /// A one-shot that starts together with copies of itself, at the same pitch, is heard as one louder copy: their
    /// powers add, up to twice the loudest, where in phase their samples would.
    void AddOneShot(std::shared_ptr<Voice> voice);
    void Clear();
    void SetMuted(bool value) { muted = value; }

    /// Called on the device's thread.
    void Mix(std::span<float> output);

    /// How many samples the soft clipper has bent so far.
    std::uint64_t SoftenedSamples() const { return softened; }

private:
    std::mutex mutex;
    std::vector<std::shared_ptr<Voice>> voices;
    std::atomic<bool> muted = false;
    std::atomic<std::uint64_t> softened = 0;
};

}  // namespace engine
