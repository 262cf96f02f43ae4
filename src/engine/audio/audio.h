#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Voice;

/// The loudspeaker. Clips go by name: each file in assets/audio maps names to descriptions (see synth.h). Until Open
/// finds a device everything works in silence. Asking for a clip that does not exist is a fault.
class Audio {
public:
    /// Starts the output and prepares the clips in the background. False when there is no sound device.
    static bool Open();
    static void Close();

    static bool HasClip(std::string_view name);
    static std::vector<std::string> ClipNames();
    /// Forgets the descriptions, to read them again from the assets.
    static void Reload();

    /// Plays a clip to its end, over whatever else is playing. A pitch of 2 is an octave up and twice as fast.
    static void PlayOneShot(std::string_view clip, float volume = 1, float pitch = 1);
    static void SetMuted(bool muted);
};

/// One clip that can be started, faded and stopped, such as a piece of music. It stops when destroyed; a copy has the
/// same clip and settings and is not playing.
class AudioSource {
public:
    AudioSource() = default;
    explicit AudioSource(std::string clip, float volume = 1, bool loop = false);
    AudioSource(const AudioSource& other);
    AudioSource(AudioSource&& other) noexcept = default;
    AudioSource& operator=(AudioSource other) noexcept;
    ~AudioSource();

    const std::string& Clip() const { return clip; }
    float Volume() const { return volume; }
    void SetVolume(float value);
    void SetLoop(bool value);

    /// From the start.
    void Play();
    void Stop();
    /// With no device a loop plays until it is stopped, and anything else is over at once.
    bool IsPlaying() const;
    /// Plays the clip once at this source's volume, without interrupting it.
    void PlayOneShot(float pitch = 1) const { Audio::PlayOneShot(clip, volume, pitch); }

private:
    std::string clip;
    float volume = 1;
    bool loop = false;
    std::shared_ptr<Voice> voice;
};

}  // namespace engine
