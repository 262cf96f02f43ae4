#include "engine/audio/audio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <future>
#include <map>
#include <unordered_map>

#include "engine/audio/mixer.h"
#include "engine/core/fault.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/assets.h"

namespace engine {
namespace {

constexpr Uint16 kBufferSamples = 1024;
constexpr float kLowestPitch = 0.05f;

using SoundTable = std::map<std::string, std::shared_ptr<Sound>, std::less<>>;

std::optional<SoundTable> soundTable;
// The same entries by name, hashed: a battle looks clips up hundreds of times a frame, and the table stays ordered for
// the lists and renders that walk it.
std::unordered_map<std::string_view, SoundTable::const_iterator> soundIndex;
Mixer mixer;
SDL_AudioDeviceID device = 0;
std::vector<std::future<void>> renderJobs;

SoundTable LoadSounds() {
    SoundTable table;
    for (const std::string& file : Assets::List("audio", ".json")) {
        for (auto& [name, description] : LoadData<OrderedMap<std::string, synth::Description>>(file)) {
            const auto sound = std::make_shared<Sound>(std::move(description));
            if (!table.emplace(name, sound).second) ReportFault("The sound " + name + " is described twice");
        }
    }
    return table;
}

const SoundTable& Sounds() {
    if (!soundTable) {
        soundTable = LoadSounds();
        soundIndex.clear();
        for (auto entry = soundTable->cbegin(); entry != soundTable->cend(); ++entry)
            soundIndex.emplace(entry->first, entry);
    }
    return *soundTable;
}

void RenderInBackground(SoundTable sounds) {
    std::erase_if(sounds, [](const auto& entry) { return entry.second->requested.exchange(true); });
    if (sounds.empty()) return;
    renderJobs.push_back(std::async(std::launch::async, [sounds = std::move(sounds)] {
        for (const auto& [name, sound] : sounds) {
            try {
                sound->clip = synth::Render(sound->description);
            } catch (const std::exception& error) {
                Log::Error("The sound {} stays silent: {}", name, error.what());
            }
            sound->ready = true;
        }
    }));
}

/// The end of the table, reported as a fault, when there is no such clip.
SoundTable::const_iterator FindSound(std::string_view clip) {
    const SoundTable& sounds = Sounds();
    const auto found = soundIndex.find(clip);
    if (found != soundIndex.end()) return found->second;
    ReportFault(fmt::format("There is no sound {}", clip));
    return sounds.end();
}

/// Empty when there is no such clip. A one-shot may join copies of itself that start with it.
std::shared_ptr<Voice> StartVoice(std::string_view clip, float volume, float pitch, bool loop, bool oneShot = false) {
    const auto found = FindSound(clip);
    if (found == Sounds().end()) return nullptr;
    auto voice = std::make_shared<Voice>(found->second, std::max(kLowestPitch, pitch), volume, loop);
    if (device != 0) {
        // Nearly always rendered already; a battle plays hundreds of hits in a frame.
        if (!found->second->requested) RenderInBackground({*found});
        if (oneShot) {
            mixer.AddOneShot(voice);
        } else {
            mixer.Add(voice);
        }
    }
    return voice;
}

/// The sound library of Linux prints its own complaints when it finds no device, several lines of them; the line that
/// says so is ours. It is loaded once by the audio layer, and the same copy is found here if it is installed.
void IgnoreComplaint(const char*, int, const char*, int, const char*, ...) {}

void QuietenSoundLibrary() {
    using Handler = decltype(&IgnoreComplaint);
    static void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return;
    const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(IgnoreComplaint);
}

void FillBuffer(void*, Uint8* bytes, int size) {
    mixer.Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

}  // namespace

bool Audio::Open() {
    if (device != 0) return true;
    const SDL_AudioSpec format{.freq = AudioClip::kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 1,
                               .samples = kBufferSamples,
                               .callback = FillBuffer};
    QuietenSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device == 0) {
        Log::Warning("No sound device could be opened, so the game plays in silence ({})", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Effects must be ready the moment they are wanted. Music is long, and can wait until it is first played.
    SoundTable effects = Sounds();
    std::erase_if(effects, [](const auto& entry) { return entry.second->description.loop; });
    RenderInBackground(std::move(effects));
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void Audio::Close() {
    if (device == 0) return;
    SDL_CloseAudioDevice(std::exchange(device, 0));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixer.Clear();
    renderJobs.clear();
}

bool Audio::HasClip(std::string_view name) {
    return Sounds().contains(name);
}

std::vector<std::string> Audio::ClipNames() {
    std::vector<std::string> names;
    for (const auto& [name, sound] : Sounds()) names.push_back(name);
    return names;
}

void Audio::Reload() {
    soundTable.reset();
}

void Audio::PlayOneShot(std::string_view clip, float volume, float pitch) {
    // In silence nothing would ever look at the voice; only a missing clip is still a fault.
    if (device == 0) {
        FindSound(clip);
        return;
    }
    StartVoice(clip, volume, pitch, false, true);
}

void Audio::SetMuted(bool muted) {
    mixer.SetMuted(muted);
}

AudioSource::AudioSource(std::string clip, float volume, bool loop)
    : clip(std::move(clip)), volume(volume), loop(loop) {}

AudioSource::AudioSource(const AudioSource& other) : AudioSource(other.clip, other.volume, other.loop) {}

AudioSource& AudioSource::operator=(AudioSource other) noexcept {
    Stop();
    clip = std::move(other.clip);
    volume = other.volume;
    loop = other.loop;
    voice = std::move(other.voice);
    return *this;
}

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetVolume(float value) {
    volume = value;
    if (voice) voice->volume = value;
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    if (voice) voice->loop = value;
}

void AudioSource::Play() {
    Stop();
    voice = StartVoice(clip, volume, 1, loop);
}

void AudioSource::Stop() {
    if (voice) voice->playing = false;
    voice.reset();
}

bool AudioSource::IsPlaying() const {
    return voice && voice->playing && (device != 0 || loop);
}

}  // namespace engine
