/*
 * Builds one audio source for each clip of the two sound tables, then plays them by name, as
 * one-shot effects or as loops that fade. Init fills the map that the other methods look names up
 * in, so it runs before them. An effect passes the switch, the throttle and a random pick; a loop
 * goes through StartLoop, which fades the current music out while the new one fades up. Fade
 * callbacks hold references to their channels, so a sound's channel vector must not grow or be
 * replaced while one of its fades runs.
 */
#include "foundation/services/sound_manager.h"

#include "foundation/boot/r.h"

namespace zolvane {

namespace {
constexpr char kDefaultMusic[] = "vallee_journee";
constexpr float kDefaultMusicFade = 0.3f;

/// Whether a play asked for `now` is held back by the throttle; if not, it becomes the last one.
bool Throttled(std::optional<double>& lastPlayed, double now, float delay) {
    // A refused request leaves the stored time alone, so constant asking cannot silence a sound
    // for good. With a delay of 0.5 and a play at 10.0, a request at 10.5 is refused and one at
    // 10.6 passes.
    if (lastPlayed && delay > 0 && now <= *lastPlayed + delay) return true;
    lastPlayed = now;
    return false;
}
}  // namespace

void SoundManager::Init() {
    // A second manager destroys its own object and leaves before it touches the map or `get`, so
    // the first one goes on undisturbed.
    if (get && get != this) {
        object->Destroy();
        return;
    }
    get = this;
    object->KeepAcrossScenes();
    sounds.clear();
    InitDico(dicoSFX);
    InitDico(dicoLoops);
}

void SoundManager::InitDico(const OrderedMap<std::string, SoundData>& dico) {
    for (const auto& [name, data] : dico) {
        std::vector<Channel> channels;
        for (const std::string& clip : data.clips) channels.push_back({AudioSource(clip, data.volume), data.volume});
        // Assignment replaces an earlier entry. The loops are read after the effects, so a name
        // found in both tables ends up with the clips of its loop.
        sounds[name] = {std::move(channels)};
    }
}

void SoundManager::Play(const std::string& soundName, float delay) {
    if (!R::get || !R::get->hasSFX) return;
    const double now = Time::Now();
    const auto found = sounds.find(soundName);
    if (found == sounds.end()) {
        // The first request for an unknown name creates an empty time here, so it passes the
        // throttle and is reported.
        if (Throttled(missingPlayed[soundName], now, delay)) return;
        if (!ignoreSoundDebugLogs)
            Log::Info("<color=purple> Sound : <b>{}</b> doesnt exist in sound manager</color>", soundName);
        ReportMissing(soundName);
        return;
    }
    if (Throttled(found->second.lastPlayed, now, delay)) return;
    const std::vector<Channel>& channels = found->second.channels;
    if (channels.empty()) {
        if (!ignoreSoundDebugLogs)
            Log::Info("<color=purple> Should play : <b>{}</b> but clip is null </color>", soundName);
        return;
    }
    const Channel& channel = channels.at(variants.Range(0, Count(channels)));
    channel.source.PlayOneShot();
    onPlayed(soundName, channel.source.Clip());
}

void SoundManager::ReportMissing(const std::string& soundName) const {
    // The empty name asks for silence, and an empty table is a game without sound.
    if (!soundName.empty() && !sounds.empty()) ReportFault(fmt::format("There is no sound named \"{}\"", soundName));
}

bool SoundManager::PlayLoop(const std::string& soundName, float fadeDuration, bool setAsCurrentMusic) {
    if (soundName.empty()) return false;
    if (sounds.contains(soundName)) {
        StartLoop(soundName, fadeDuration, setAsCurrentMusic);
        return true;
    }
    // The comparison ends the recursion when the default music is missing too. The result stays
    // false even if the default starts, since it speaks of the name that was asked for.
    if (setAsCurrentMusic && soundName != kDefaultMusic) {
        Log::Info("{} not found, playing default music", soundName);
        PlayLoop(kDefaultMusic, kDefaultMusicFade, true);
    }
    return false;
}

void SoundManager::StartLoop(const std::string& soundName, float fadeDuration, bool setAsCurrentMusic) {
    // Music that is on its way out would soon leave silence, so it starts again.
    const auto playsOn = [](const Channel& channel) { return channel.source.IsPlaying() && !channel.fadingOut; };
    if (Any(sounds.at(soundName).channels, playsOn)) return;

    if (setAsCurrentMusic) {
        // The old music leaves in half the time that the new one takes to rise: a fade of 0.3
        // gives 0.15 down and 0.3 up. This has to come before the assignment, which forgets the
        // old name.
        FadeOutAndStop(currentMusic, fadeDuration * 0.5f);
        currentMusic = soundName;
    }
    // Another clip of the same sound may still be fading out. Stopping them all first keeps it
    // from sounding under the clip picked next.
    Stop(soundName);
    Channel& channel = PickChannel(soundName);
    channel.source.SetLoop(true);
    FadeUp(channel, fadeDuration);
}

// The name must exist and have at least one clip, as both lookups use `at`, which throws
// otherwise.
SoundManager::Channel& SoundManager::PickChannel(const std::string& soundName) {
    std::vector<Channel>& channels = sounds.at(soundName).channels;
    return channels.at(variants.Range(0, Count(channels)));
}

void SoundManager::FadeUp(Channel& channel, float duration) {
    // Ends any earlier fade and restores the full volume, so a duration of 0 needs no further step
    // before playing.
    channel.Stop();
    if (duration > 0) {
        // Silence is set before Play, so the clip is not heard at full volume before the fade's
        // first step.
        channel.source.SetVolume(0);
        channel.fade = Tween::Value(this, 0.0f, channel.fullVolume, duration,
                                    [&channel](float volume) { channel.source.SetVolume(volume); })
                           .Eased(Ease::OutQuad)
                           .Unscaled();
    }
    channel.source.Play();
}

void SoundManager::FadeIn(const std::string& soundName, float duration) {
    FadeUp(PickChannel(soundName), duration);
}

void SoundManager::FadeOutAndStop(const std::string& soundName, float duration) {
    if (duration <= 0) return Stop(soundName);
    if (!sounds.contains(soundName)) return;
    for (Channel& channel : sounds.at(soundName).channels) {
        if (!channel.source.IsPlaying()) continue;
        // A fade up may still be running, and two fades would both write the volume. The new one
        // starts from the present volume, so leaving halfway up makes no jump.
        channel.fade.Kill();
        channel.fadingOut = true;
        channel.fade = Tween::Value(this, channel.source.Volume(), 0, duration,
                                    [&channel](float volume) { channel.source.SetVolume(volume); })
                           .Eased(Ease::InQuad)
                           .Unscaled()
                           .OnComplete([&channel] { channel.Stop(); });
    }
}

void SoundManager::Stop(const std::string& soundName) {
    if (!sounds.contains(soundName)) return;
    for (Channel& channel : sounds.at(soundName).channels) channel.Stop();
}

void SoundManager::Channel::Stop() {
    // The fade is killed first, so that no late step of it overwrites the volume restored below.
    // Play relies on that volume, as it sets none itself.
    fade.Kill();
    fadingOut = false;
    source.Stop();
    source.SetVolume(fullVolume);
}

bool SoundManager::IsPlaying(const std::string& soundName) const {
    return sounds.contains(soundName) &&
           Any(sounds.at(soundName).channels, [](const Channel& channel) { return channel.source.IsPlaying(); });
}

void SoundManager::TurnOnSFX() {
    R::get->hasSFX = true;
}

void SoundManager::TurnOffSFX() {
    R::get->hasSFX = false;
}

void SoundManager::TurnOnMusic() {
    // TurnOffMusic stops the sound but leaves its name in `currentMusic`, which is how the same
    // music can return here. With no name yet, PlayLoop does nothing.
    if (R::get->hasMusic) PlayLoop(currentMusic, 0, false);
}

}  // namespace zolvane
