#pragma once

#include "engine/audio/audio.h"
#include "foundation/prelude.h"

namespace zolvane {

/// One named sound. Each play picks one of its clips at random.
struct SoundData {
    std::vector<std::string> clips;
    float volume = 1;

    JSON_FIELDS(clips, volume);
};

/// Plays every sound by its name in assets/data/sounds.json: effects, and music that cross-fades. The first one met
/// lasts for the whole process. The player's two switches are the registry's.
class SoundManager : public Component {
public:
    static inline Ref<SoundManager> get;

    void Init();

    /// `delay` is a throttle: the sound is skipped when it was asked for within that many game seconds.
    void Play(const std::string& soundName, float delay = 0);
    /// False when that music does not exist; as the current music, the default one then plays instead.
    bool PlayLoop(const std::string& soundName, float fadeDuration, bool setAsCurrentMusic);
    void Stop(const std::string& soundName);
    void FadeOutAndStop(const std::string& soundName, float duration);
    void FadeIn(const std::string& soundName, float duration);
    void FadeInSFX(const std::string& soundName, float duration) { FadeIn(soundName, duration); }
    bool IsPlaying(const std::string& soundName) const;

    void TurnOnSFX();
    void TurnOffSFX();
    void TurnOnMusic();
    void TurnOffMusic() { Stop(currentMusic); }

    JSON_FIELDS(dicoSFX, dicoLoops, ignoreSoundDebugLogs);

    OrderedMap<std::string, SoundData> dicoSFX;
    OrderedMap<std::string, SoundData> dicoLoops;
    bool ignoreSoundDebugLogs = false;
    std::string currentMusic;
    /// With the name of each effect that is really played, and the clip picked for it.
    Event<std::string, std::string> onPlayed;

private:
    /// The source of one clip, and the fade that it is in.
    struct Channel {
        AudioSource source;
        float fullVolume = 1;
        Tween fade;
        bool fadingOut = false;

        void Stop();
    };

    void InitDico(const OrderedMap<std::string, SoundData>& dico);
    void StartLoop(const std::string& soundName, float fadeDuration, bool setAsCurrentMusic);
    Channel& PickChannel(const std::string& soundName);
    void FadeUp(Channel& channel, float duration);
    void ReportMissing(const std::string& soundName) const;

    /// One name's clips, and when it was last played, for the throttle.
    struct Sound {
        std::vector<Channel> channels;
        std::optional<double> lastPlayed;
    };

    // Hashed, and looked up once a play: an effect is asked for by its name hundreds of times in a busy frame.
    std::unordered_map<std::string, Sound> sounds;
    /// The names asked for that have no sound, throttled in the same way so that their reports are too.
    std::unordered_map<std::string, std::optional<double>> missingPlayed;
    /// Its own, so that switching the sound off does not change the course of a game.
    RandomGenerator variants{0};
};

}  // namespace zolvane
