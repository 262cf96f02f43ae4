#pragma once

#include <atomic>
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
};

/// Adds the playing voices up into the samples that go to the sound device.
class Mixer {
public:
    static constexpr std::size_t kMaxVoices = 32;

    /// When all voices are busy, the oldest that is not a loop makes room.
    void Add(std::shared_ptr<Voice> voice);
    void Clear();
    void SetMuted(bool value) { muted = value; }

    /// Called on the device's thread.
    void Mix(std::span<float> output);

private:
    std::mutex mutex;
    std::vector<std::shared_ptr<Voice>> voices;
    std::atomic<bool> muted = false;
};

}  // namespace engine
