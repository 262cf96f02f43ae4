/*
 * Renders every clip up front into a library, then runs one of two commands over it. The first
 * measures each clip alone, compares loudness within each kind and looks for enemy families that
 * sound alike. The second takes a list of played effects, from a seeded run or a saved file, cuts
 * out its busiest stretch and mixes that buffer by buffer with its music. Both add up the figures
 * that are out of bounds and turn the sum into the exit code, while exceptions travel up to the
 * entry point and give a code of their own.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "engine/audio/figures.h"
#include "engine/audio/mixer.h"
#include "engine/platform/assets.h"
#include "foundation/services/sound_manager.h"
#include "playtest/script.h"
#include "sound/kinds.h"

// Renders the game's sounds through its own synthesiser and mixer, and measures them: each clip alone, and a minute of
// real battle mixed as the sound device would hear it.

namespace zolvane::sound {
namespace {

constexpr int kRate = AudioClip::kSampleRate;
/// What the sound device asks the mixer for at a time.
constexpr std::size_t kDeviceBuffer = 1024;
// Turns the session's count of frames into game time: 90 frames are 1.5 s, however long they took
// to run.
constexpr double kFrameSeconds = 1.0 / 60;
/// A music that starts louder than this on its first sample starts on a step, which clicks.
constexpr double kMostFirstSample = -60;
/// Clips of two families whose envelopes come closer than this are one sound at another pitch.
constexpr double kLeastFamilyDistance = 1.5;

// The two tables join the name the game plays to its clips and their volume. Effects and loops are
// apart because loops are measured and mixed as music.
struct Tables {
    OrderedMap<std::string, SoundData> dicoSFX;
    OrderedMap<std::string, SoundData> dicoLoops;

    JSON_FIELDS(dicoSFX, dicoLoops);
};

/// Every clip, rendered, ready for a mixer.
struct Library {
    Tables tables = LoadData<Tables>("data/sounds");
    std::map<std::string, synth::Description> descriptions;
    std::map<std::string, std::shared_ptr<Sound>> clips;

    // The tables are loaded by their initialiser before this body runs. If two files describe a
    // clip of the same name, the later one listed replaces the earlier in both maps.
    Library() {
        for (const std::string& file : Assets::List("audio", ".json")) {
            for (auto& [name, description] : LoadData<OrderedMap<std::string, synth::Description>>(file)) {
                auto sound = std::make_shared<Sound>();
                // Copied here and moved only in the last step, since the rendering in between
                // still reads the description.
                sound->description = description;
                sound->clip = synth::Render(description);
                sound->ready = true;
                clips[name] = std::move(sound);
                descriptions[name] = std::move(description);
            }
        }
    }

    // The reference points into the library, so it holds only as long as the library does. An
    // unknown clip throws rather than being measured as silence.
    const std::vector<float>& Samples(const std::string& clip) const {
        const auto found = clips.find(clip);
        if (found == clips.end()) throw std::runtime_error("There is no clip " + clip);
        return found->second->clip.samples;
    }
};

void WriteWave(const std::filesystem::path& path, std::span<const float> samples) {
    std::ofstream file(path, std::ios::binary);
    // Writes the lowest byte first, as WAV wants, whatever the byte order of the machine: 2036 in
    // four bytes is f4 07 00 00.
    const auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) file.put(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    file.write("RIFF", 4);
    // The size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of the
    // data chunk's head, and the samples. 1000 samples give 36 + 2000 = 2036.
    put(36 + dataBytes, 4);
    file.write("WAVEfmt ", 8);
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(kRate, 4);
    // Bytes a second, then bytes a sample, then bits a sample. All three follow from mono at 16
    // bits and must change together with the sample loop below.
    put(kRate * 2, 4);
    put(2, 2);
    put(16, 2);
    file.write("data", 4);
    put(dataBytes, 4);
    for (const float sample : samples) {
        // Clamping comes first, because a sample beyond full scale would not fit 16 bits. 1.0
        // becomes 32767, -1.0 becomes -32767 and 0.5 becomes 16384.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767));
        put(static_cast<std::uint16_t>(value), 2);
    }
    // A stream that has failed stays failed, so one check here covers the opening and the writes
    // before it.
    if (!file) throw std::runtime_error("Cannot write " + path.string());
}

/// A description with its pitches, levels and filters left out: what stays the same when a sound is only played
/// higher or lower, louder or duller.
std::string TemplateOf(const synth::Description& description) {
    std::string shape;
    for (const synth::Track& track : description.tracks) {
        std::string notes;
        for (const std::string& entry : Split(track.notes, ' ', true)) {
            const std::vector<std::string> parts = Split(entry, ':');
            // Keeps how many notes sound together and for how long, but not which: "a+b:2" becomes
            // "2x2", and a rest "-" without a length becomes "0x1".
            notes += fmt::format("{}x{} ", parts[0] == "-" ? 0 : Count(Split(parts[0], '+')),
                                 parts.size() > 1 ? parts[1] : "1");
        }
        // The bar closes each track, so two descriptions match only with the same tracks in the
        // same order.
        shape += fmt::format("{}[{}] {} {} {} {} {} {} {}|", ToText(track.wave), notes, track.step, track.start,
                             track.repeat, track.attack, track.decay, track.release, track.slide);
    }
    return shape + fmt::format("{} {}", description.loop, description.echo);
}

/// A clip split into a low, a middle and a high band, about 300 and 3000 Hz apart.
std::array<std::vector<float>, 3> Bands(std::span<const float> samples) {
    // The share of the way that a one-pole low-pass filter moves towards each new sample. At a
    // rate of 48000 Hz, 300 Hz would give about 0.04 and 3000 Hz about 0.32.
    const auto smoothing = [](double cutOff) { return static_cast<float>(1 - std::exp(-2 * kPi * cutOff / kRate)); };
    const float low = smoothing(300), middle = smoothing(3000);
    std::array<std::vector<float>, 3> bands;
    float belowLow = 0, belowMiddle = 0;
    for (const float sample : samples) {
        belowLow += (sample - belowLow) * low;
        belowMiddle += (sample - belowMiddle) * middle;
        bands[0].push_back(belowLow);
        // Each band is what the next lower filter left out, so the three add up to the sample
        // again, apart from rounding.
        bands[1].push_back(belowMiddle - belowLow);
        bands[2].push_back(sample - belowMiddle);
    }
    return bands;
}

/// How far apart two clips sound: the mean difference in decibels between their levels in three bands, 5 ms at a
/// time, each down to 60 dB under the clip's loudest moment.
double EnvelopeDistance(std::span<const float> a, std::span<const float> b) {
    constexpr std::size_t kStep = kRate / 200;
    // Counted from the longer clip, so that both lists of levels have the same length and can be
    // compared by index. With steps of 220 samples, clips of 1000 and 450 both get 5 steps in each
    // band.
    const std::size_t steps = (std::max(a.size(), b.size()) + kStep - 1) / kStep;
    const auto envelopes = [steps](std::span<const float> samples) {
        std::vector<double> levels;
        for (const std::vector<float>& band : Bands(samples)) {
            for (std::size_t step = 0; step < steps; ++step) {
                double energy = 0;
                // Steps past the end of the shorter clip add nothing and keep an energy of 0, so a
                // difference in length counts as a difference in sound.
                for (std::size_t i = step * kStep; i < std::min(band.size(), (step + 1) * kStep); ++i)
                    energy += static_cast<double>(band[i]) * band[i];
                levels.push_back(Decibels(std::sqrt(energy / kStep)));
            }
        }
        // One top for all three bands: this takes out the clip's overall volume but keeps the
        // balance between its bands. At least one of the two clips must have samples, or there
        // would be no level to find.
        const double top = *std::ranges::max_element(levels);
        // Levels now lie between -60 and 0, so no single step can add more than 60 dB, and
        // differences in near silence count for nothing.
        for (double& level : levels) level = std::max(level - top, -60.0);
        return levels;
    };
    const std::vector<double> x = envelopes(a), y = envelopes(b);
    double sum = 0;
    for (std::size_t i = 0; i < x.size(); ++i) sum += std::abs(x[i] - y[i]);
    return sum / static_cast<double>(x.size());
}

/// What the mixer makes of one clip alone, as long as the clip: one repeat of a loop.
std::vector<float> ThroughMixer(const std::shared_ptr<Sound>& sound, float volume, bool loop) {
    Mixer mixer;
    mixer.Add(std::make_shared<Voice>(sound, 1.0f, volume, loop));
    // Rounded up to whole device buffers, so that the mixer gets requests of the usual size: 2500
    // samples become 3 * 1024 = 3072, and the surplus is cut off after mixing.
    std::vector<float> output((sound->clip.samples.size() + kDeviceBuffer - 1) / kDeviceBuffer * kDeviceBuffer);
    for (std::size_t start = 0; start < output.size(); start += kDeviceBuffer)
        mixer.Mix(std::span(output).subspan(start, kDeviceBuffer));
    output.resize(sound->clip.samples.size());
    return output;
}

/// How a loop begins when it starts at once, as the music of a scene does: its first sample through the real mixer,
/// and the largest step between samples in its first 6 ms.
std::pair<double, double> MusicStart(const std::shared_ptr<Sound>& sound, float volume) {
    Mixer mixer;
    mixer.Add(std::make_shared<Voice>(sound, 1.0f, volume, true));
    std::vector<float> opening(kRate * 6 / 1000);
    mixer.Mix(opening);
    // Starts from the first sample itself, which is the step out of silence, so the result is
    // never below the level of that sample.
    float step = std::abs(opening.front());
    for (std::size_t i = 1; i < opening.size(); ++i) step = std::max(step, std::abs(opening[i] - opening[i - 1]));
    return {Decibels(std::abs(opening.front())), Decibels(step)};
}

int Clips(const Library& library, const std::string& waveFolder) {
    if (!waveFolder.empty()) std::filesystem::create_directories(waveFolder);
    std::set<std::string> inKinds;
    std::fputs("The figures of each clip at its volume, in dB relative to full scale; the speaker is a phone's.\n\n",
               stdout);
    std::printf("%-12s %-22s %-26s %6s %7s %8s %8s %6s %6s\n", "kind", "sound", "clip", "sec", "peak", "loud",
                "speaker", "loss", "tail");
    // Counts findings over the whole report. Only whether it is zero matters in the end, so
    // nothing stops at the first finding.
    int worse = 0;
    for (const Kind& kind : Kinds()) {
        // Begun anew for each kind, because only sounds of one kind have to match in loudness.
        double quietest = 1e9, loudest = -1e9, speakerQuietest = 1e9, speakerLoudest = -1e9, mostLoss = 0;
        for (const std::string& name : kind.sounds) {
            inKinds.insert(name);
            const auto data = library.tables.dicoSFX.find(name);
            if (data == library.tables.dicoSFX.end()) {
                std::printf("%-12s %-22s is not in the table of effects\n", kind.name.c_str(), name.c_str());
                ++worse;
                continue;
            }
            for (const std::string& clip : data->second.clips) {
                const std::vector<float>& samples = library.Samples(clip);
                // Measured at the volume from the table, so a clip can be brought into line there
                // without changing its description.
                const ClipFigures f = Measure(samples, data->second.volume);
                std::printf("%-12s %-22s %-26s %6.3f %7.1f %8.1f %8.1f %6.1f %6.2f\n", kind.name.c_str(), name.c_str(),
                            clip.c_str(), f.seconds, f.peak, f.loudness, f.speakerLoudness, f.speakerLoss,
                            f.silentTail);
                quietest = std::min(quietest, f.loudness);
                loudest = std::max(loudest, f.loudness);
                speakerQuietest = std::min(speakerQuietest, f.speakerLoudness);
                speakerLoudest = std::max(speakerLoudest, f.speakerLoudness);
                mostLoss = std::max(mostLoss, f.speakerLoss);
                if (!waveFolder.empty()) {
                    WriteWave(std::filesystem::path(waveFolder) / (clip + ".wav"),
                              ThroughMixer(library.clips.at(clip), data->second.volume, false));
                }
            }
        }
        std::printf("%-12s spread %.1f dB (speaker %.1f dB), most loss %.1f dB\n\n", kind.name.c_str(),
                    loudest - quietest, speakerLoudest - speakerQuietest, mostLoss);
        // Adds at most one for each kind, however many of the three limits are passed. Loudness
        // from -20 to -13 dB is a spread of 7 and counts.
        worse += loudest - quietest > 6 || speakerLoudest - speakerQuietest > 6 || mostLoss > 6;
    }
    // The other direction of the check above: a listed sound must be in the table, and a sound in
    // the table must be in a kind, or it would escape the comparison.
    for (const auto& [name, data] : library.tables.dicoSFX) {
        if (!inKinds.contains(name)) {
            std::printf("%s is in no kind\n", name.c_str());
            ++worse;
        }
    }

    std::printf("%-12s %-22s %-26s %6s %7s %8s %8s %6s %6s %6s\n", "music", "sound", "clip", "sec", "peak", "loud",
                "speaker", "loss", "first", "step");
    for (const auto& [name, data] : library.tables.dicoLoops) {
        for (const std::string& clip : data.clips) {
            const std::vector<float>& samples = library.Samples(clip);
            const ClipFigures f = Measure(samples, data.volume);
            const auto [first, step] = MusicStart(library.clips.at(clip), data.volume);
            std::printf("%-12s %-22s %-26s %6.2f %7.1f %8.1f %8.1f %6.1f %6.1f %6.1f\n", "music", name.c_str(),
                        clip.c_str(), f.seconds, f.peak, f.loudness, f.speakerLoudness, f.speakerLoss, first, step);
            worse += first > kMostFirstSample;
            if (!waveFolder.empty()) {
                WriteWave(std::filesystem::path(waveFolder) / (clip + ".wav"),
                          ThroughMixer(library.clips.at(clip), data.volume, true));
            }
        }
    }

    std::fputs("\nEnemy families: clips of each kind, and the closest that two families come\n", stdout);
    for (const char* suffix : {"_touche", "_critique", "_mort"}) {
        std::map<std::string, std::string> owners;  // template to family
        int shared = 0;
        std::pair<double, std::string> closest{1e9, ""};
        for (std::size_t i = 0; i < kFamilies.size(); ++i) {
            const SoundData& data = library.tables.dicoSFX.at(kFamilies[i] + suffix);
            for (const std::string& clip : data.clips) {
                // The first family to use a template becomes its owner, and later ones leave the
                // entry as it is. Families therefore claim templates in the order of their list.
                const auto [owner, fresh] = owners.emplace(TemplateOf(library.descriptions.at(clip)), kFamilies[i]);
                // A template repeated within one family is fine; only one that another family owns
                // counts as shared.
                shared += !fresh && owner->second != kFamilies[i];
                // Looks only at the families before this one, so each pair is compared once and no
                // family with itself: 28 pairs for 8 families.
                for (std::size_t j = 0; j < i; ++j) {
                    for (const std::string& other : library.tables.dicoSFX.at(kFamilies[j] + suffix).clips) {
                        const double distance = EnvelopeDistance(library.Samples(clip), library.Samples(other));
                        // Pairs compare by distance first, so the names of the closest two clips
                        // travel along with the least distance.
                        closest = std::min(closest, {distance, clip + " / " + other});
                    }
                }
            }
        }
        // A family that only reuses templates owned by earlier ones is missing from this set,
        // which the check below notices by its size.
        std::set<std::string> families;
        for (const auto& [shape, family] : owners) families.insert(family);
        std::printf(
            "%-10s %d families with templates of their own, %d clips sharing another family's; closest "
            "envelopes %.1f dB apart (%s)\n",
            suffix, Count(families), shared, closest.first, closest.second.c_str());
        worse += shared > 0 || Count(families) < Count(kFamilies) || closest.first < kLeastFamilyDistance;
    }
    std::printf("\n%s\n", worse ? "Some figures are out of bounds." : "Every figure is within bounds.");
    return worse ? 1 : 0;
}

/// One effect that the game played.
struct Call {
    double seconds = 0;
    std::string name;
    std::string clip;
    /// What was playing meanwhile.
    std::string music;
};

using Recording = std::vector<Call>;

// Runs one seeded session and lists what it plays. The listener is added after the level is set
// and before the play command, so the list holds the effects of the play itself.
Recording RecordIn(const std::string& folder, int seed, int level, int runs) {
    playtest::Session session({.dataFolder = folder, .seed = seed});
    playtest::RunCommand(session, fmt::format("set level {}", level));
    Recording recording;
    SoundManager::get->onPlayed.Add([&](const std::string& name, const std::string& clip) {
        // The music is noted with every effect, so that the mix can later change it at the same
        // moments without a list of its own.
        recording.push_back({session.tally.frames * kFrameSeconds, name, clip, SoundManager::get->currentMusic});
    });
    playtest::RunCommand(session, fmt::format("play {}", runs));
    session.Close();
    return recording;
}

/// Plays in a folder of its own, which it removes.
Recording Record(int seed, int level, int runs) {
    // mkdtemp replaces the six X in place, so afterwards this string holds the name of the folder
    // that was really made.
    std::string folder = (std::filesystem::temp_directory_path() / "zolvane-sound-XXXXXX").string();
    if (!mkdtemp(folder.data())) throw std::runtime_error("Cannot make a temporary folder");
    // The destructor also runs when the session throws. It runs after RecordIn has returned, when
    // the session no longer exists.
    struct Remover {
        std::string folder;
        ~Remover() { std::filesystem::remove_all(folder); }
    } remover{folder};
    return RecordIn(folder, seed, level, runs);
}

Recording Read(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("Cannot read " + path);
    Recording recording;
    // Reads the four fields in the order in which they are written, and stops at the first entry
    // that does not parse. Fields are split at white space, so each name must be non-empty and
    // free of spaces.
    for (Call call; file >> call.seconds >> call.name >> call.clip >> call.music;) recording.push_back(call);
    return recording;
}

void Write(const Recording& recording, const std::string& path) {
    std::ofstream file(path);
    for (const Call& call : recording)
        file << fmt::format("{:.4f} {} {} {}\n", call.seconds, call.name, call.clip, call.music);
}

/// The calls of the busiest stretch of that length, from its start.
std::vector<Call> Busiest(const std::vector<Call>& calls, double seconds) {
    // The calls must be in order of time: both ends of the window only move forward. For calls at
    // 0, 10, 12, 13 and 30 s and a length of 5 s, the best window starts at 10 and holds 3 calls.
    std::size_t best = 0, bestCount = 0;
    for (std::size_t first = 0, last = 0; first < calls.size(); ++first) {
        while (last < calls.size() && calls[last].seconds < calls[first].seconds + seconds) ++last;
        // Of equally busy stretches the earliest wins, since a later one has to hold more.
        if (last - first > bestCount) {
            best = first;
            bestCount = last - first;
        }
    }
    std::vector<Call> window(calls.begin() + static_cast<std::ptrdiff_t>(best),
                             calls.begin() + static_cast<std::ptrdiff_t>(best + bestCount));
    const double start = window.empty() ? 0 : window.front().seconds;
    // Times now count from the start of the window, which is also the start of the mix: 10, 12 and
    // 13 become 0, 2 and 3.
    for (Call& call : window) call.seconds -= start;
    return window;
}

// Each play gets a voice of its own over the shared sound, so one clip can overlap itself in the
// mix.
std::shared_ptr<Voice> VoiceOf(const Library& library, const std::string& clip, float volume, bool loop) {
    const auto found = library.clips.find(clip);
    if (found == library.clips.end()) throw std::runtime_error("There is no clip " + clip);
    return std::make_shared<Voice>(found->second, 1.0f, volume, loop);
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

int Battle(const Library& library, const Recording& recording, double seconds, const std::string& wavePath) {
    const std::vector<Call> calls = Busiest(recording, seconds);
    if (calls.empty()) throw std::runtime_error("No effect was played");
    std::map<std::string, int> counts;
    for (const Call& call : calls) ++counts[call.name];
    std::printf("%zu effects in the busiest %.0f s of %zu, over %s\n\n", calls.size(), seconds, recording.size(),
                calls.front().music.c_str());
    // Turned round to count and name, so that sorting puts the most played sounds first.
    std::vector<std::pair<int, std::string>> byCount;
    for (const auto& [name, count] : counts) byCount.emplace_back(count, name);
    std::ranges::sort(byCount, std::greater());
    std::printf("%-22s %6s %6s\n", "sound", "plays", "clips");
    int worse = 0;
    for (const auto& [count, name] : byCount) {
        const int clips = Count(library.tables.dicoSFX.at(name).clips);
        std::printf("%-22s %6d %6d\n", name.c_str(), count, clips);
        // Scaled to plays a minute, so the limit is the same for any length: 40 plays with 2 clips
        // count as a finding over 60 s, but not over 120 s, where they are 20 a minute.
        worse += count * 60 / seconds > 30 && clips < 3;
    }

    // The device asks for a buffer at a time; what the game started by then is in it. The music changes at once, as
    // it does when a scene starts.
    Mixer mixer;
    std::string playing;
    std::shared_ptr<Voice> music;
    const auto playMusic = [&](const std::string& name) {
        // Music that is already playing goes on, where a restart at every effect would be heard.
        if (name == playing) return;
        if (music) music->playing = false;
        const SoundData& data = library.tables.dicoLoops.at(name);
        music = VoiceOf(library, data.clips.front(), data.volume, true);
        mixer.Add(music);
        playing = name;
    };
    playMusic(calls.front().music);
    // Rounded down to whole buffers. At 48000 Hz, 60 s would be 2812 buffers, or 2879488 samples.
    std::vector<float> mix(static_cast<std::size_t>(seconds * kRate) / kDeviceBuffer * kDeviceBuffer);
    auto next = calls.begin();
    for (std::size_t start = 0; start < mix.size(); start += kDeviceBuffer) {
        // A call joins the first buffer that starts at or after its time. At 48000 Hz, one at 0.01
        // s is sample 480 and so starts with the buffer at 1024.
        for (; next != calls.end() && next->seconds * kRate <= static_cast<double>(start); ++next) {
            playMusic(next->music);
            mixer.AddOneShot(VoiceOf(library, next->clip, library.tables.dicoSFX.at(next->name).volume, false));
        }
        mixer.Mix(std::span(mix).subspan(start, kDeviceBuffer));
    }
    const double peak = Decibels(Peak(mix));
    const std::uint64_t softened = mixer.SoftenedSamples();
    std::printf("\nThe mix peaks at %.2f dBFS; the soft clipper bent %llu samples.\n", peak,
                static_cast<unsigned long long>(softened));
    worse += peak > -1 || softened > 0;
    // Compares absolute values, so a trough counts as much as a crest.
    const auto loudest = std::ranges::max_element(mix, {}, [](float sample) { return std::abs(sample); });
    const double loudestAt = static_cast<double>(loudest - mix.begin()) / kRate;
    std::printf("At its peak, %.2f s in, these had started in the last 0.3 s:", loudestAt);
    for (const Call& call : calls) {
        // Both times count from the start of the window. For a peak at 12.5 s this names the clips
        // started after 12.2 s and up to 12.5 s.
        if (call.seconds <= loudestAt && call.seconds > loudestAt - 0.3) std::printf(" %s", call.clip.c_str());
    }
    std::fputs("\n", stdout);

    const SoundData& firstMusic = library.tables.dicoLoops.at(calls.front().music);
    // Measured again in a mixer of its own, because in the mix the first effects may already sound
    // over the music's start.
    const auto [first, step] = MusicStart(library.clips.at(firstMusic.clips.front()), firstMusic.volume);
    std::printf("The music starts at %.1f dBFS, and moves by at most %.1f dBFS a sample in its first 6 ms.\n", first,
                step);
    worse += first > kMostFirstSample;

    // Written even when figures are out of bounds, so that the mix can be listened to.
    if (!wavePath.empty()) WriteWave(wavePath, mix);
    return worse ? 1 : 0;
}

int Main(int count, char** arguments) {
    CLI::App commandLine("Renders and measures the game's sounds.", "zolvane-sound");
    // Exactly one command must be given, so once parsing has passed, anything but clips is battle.
    commandLine.require_subcommand(1);
    std::string waveFolder, wavePath, callsIn, callsOut;
    int seed = 1, level = 12, runs = 1;
    double seconds = 60;
    CLI::App* clips = commandLine.add_subcommand("clips", "The figures of every effect and piece of music");
    clips->add_option("--wav", waveFolder, "A folder for a WAV file of each clip, as the mixer plays it alone");
    CLI::App* battle =
        commandLine.add_subcommand("battle", "Mixes the busiest minute of a seeded run, or of recorded calls");
    battle->add_option("--seed", seed, "Of the run");
    battle->add_option("--level", level, "The furthest level, from 0; the run plays it");
    battle->add_option("--runs", runs, "How many runs to play");
    battle->add_option("--seconds", seconds, "The length of the stretch to mix");
    battle->add_option("--calls", callsIn, "Mixes these recorded calls instead of playing");
    battle->add_option("--save-calls", callsOut, "Writes the calls that the run made");
    battle->add_option("--wav", wavePath, "A WAV file of the mix");
    // Returns from here on a bad argument or a request for help, before the costly rendering of
    // the library.
    CLI11_PARSE(commandLine, count, arguments);

    const Library library;
    if (*clips) return Clips(library, waveFolder);
    // Recorded calls take the place of the run, so the seed, level and number of runs then have no
    // effect. Saving the calls of one run lets the same battle be mixed again after a change to
    // the sounds.
    const Recording recording = callsIn.empty() ? Record(seed, level, runs) : Read(callsIn);
    if (!callsOut.empty()) Write(recording, callsOut);
    return Battle(library, recording, seconds, wavePath);
}

}  // namespace
}  // namespace zolvane::sound

int main(int count, char** arguments) {
    try {
        return zolvane::sound::Main(count, arguments);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zolvane-sound: %s\n", error.what());
        // Apart from 1, which means that the work was done but some figures are out of bounds.
        return 2;
    }
}
