#include "engine/tween/tween_state.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/fault.h"
#include "engine/scene/time.h"
#include "engine/tween/easing.h"

namespace engine::detail {
namespace {

/// Sums of frame times fall a hair short of round figures; this keeps that from costing a whole frame.
constexpr float kTimeTolerance = 1e-5f;

/// Finds the running tweens by id.
///
/// An entry that empties is kept for the next tween of the same id: pooled objects start the same tweens over and over,
/// and a battle's bursts of them otherwise spent their time making and freeing entries. The empty ones are swept out
/// once they may outnumber the rest, so that the index never holds many more than what runs.
///
/// A tween keeps the entry that it was added to, so that taking it off again looks nothing up: an entry stays where it
/// is in the map for as long as it lists anything.
template <class Key, class Hash>
class Index {
public:
    using Entry = TweenState::Listing;

    template <class Like>
    Entry* Add(const Like& key, TweenState* state) {
        auto entry = entries.find(key);
        if (entry == entries.end()) {
            if (entries.size() >= 2 * std::max(kFewEmptied, sweptTo)) Sweep();
            entry = entries.emplace(Key(key), Entry()).first;
        }
        entry->second.push_back(state);
        return &entry->second;
    }

    void Remove(Entry& entry, TweenState* state) {
        std::erase(entry, state);
        if (entry.empty() && ++emptied > std::max(kFewEmptied, entries.size() / 2)) Sweep();
    }

    template <class Like>
    const Entry& At(const Like& key) const {
        const auto entry = entries.find(key);
        return entry == entries.end() ? none : entry->second;
    }

private:
    static constexpr std::size_t kFewEmptied = 256;

    void Sweep() {
        std::erase_if(entries, [](const auto& entry) { return entry.second.empty(); });
        emptied = 0;
        sweptTo = entries.size();
    }

    std::unordered_map<Key, Entry, Hash, std::equal_to<>, PoolAllocator<std::pair<const Key, Entry>>> entries;
    Entry none;
    /// Entries emptied since the last sweep.
    std::size_t emptied = 0;
    /// How many entries the last sweep left.
    std::size_t sweptTo = 0;
};

/// Finds the running tweens by target, through the target's slot.
///
/// Each slot keeps the entry of the last target given tweens there, emptied and taken over by the next one: no entry is
/// made or swept out while the same few thousand objects are pooled and reused. A tween keeps the entry that it was
/// added to, so an entry never moves.
///
/// A slot is given to another entity only once its target is gone, but the tweens of that target end only at the next
/// sweep; a new target whose slot still lists them has its tweens listed in a map, and takes the slot's entry only
/// once its own tweens there are gone and the slot's entry is empty.
class TargetIndex {
public:
    using Entry = TweenState::Listing;

    Entry* Add(std::uint64_t key, TweenState* state) {
        Entry* const entry = Take(key);
        entry->push_back(state);
        return entry;
    }

    void Remove(Entry& entry, TweenState* state, std::uint64_t key) {
        std::erase(entry, state);
        if (entry.empty() && !displaced.empty() && &entry != &PlaceOf(SlotOf(key)).entry) displaced.erase(key);
    }

    const Entry& At(std::uint64_t key) const {
        if (SlotOf(key) / kChunk < chunks.size()) {
            const Place& place = PlaceOf(SlotOf(key));
            if (place.generation == Generation(key)) return place.entry;
        }
        const auto entry = displaced.find(key);
        return entry == displaced.end() ? none : entry->second;
    }

private:
    struct Place {
        std::uint32_t generation = 0;
        Entry entry;
    };
    static constexpr std::uint32_t kChunk = 1024;

    static std::uint32_t SlotOf(std::uint64_t key) { return static_cast<std::uint32_t>(key); }
    static std::uint32_t Generation(std::uint64_t key) { return static_cast<std::uint32_t>(key >> 32); }

    Place& PlaceOf(std::uint32_t slot) { return chunks[slot / kChunk][slot % kChunk]; }
    const Place& PlaceOf(std::uint32_t slot) const { return chunks[slot / kChunk][slot % kChunk]; }

    Entry* Take(std::uint64_t key) {
        while (SlotOf(key) / kChunk >= chunks.size()) chunks.push_back(std::make_unique<Place[]>(kChunk));
        Place& place = PlaceOf(SlotOf(key));
        if (place.generation == Generation(key)) return &place.entry;
        if (!displaced.empty()) {
            if (const auto entry = displaced.find(key); entry != displaced.end()) return &entry->second;
        }
        if (!place.entry.empty()) return &displaced[key];
        place.generation = Generation(key);
        return &place.entry;
    }

    /// Chunks, so that growing never moves an entry.
    std::vector<std::unique_ptr<Place[]>> chunks;
    std::unordered_map<std::uint64_t, Entry> displaced;
    Entry none;
};

/// Lets an id be looked up without first being copied into a string of its own.
struct IdHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>()(id); }
};

/// Ids come and go with the objects they are made from, so their entries are made and swept out by the hundred.
using IdText = std::basic_string<char, std::char_traits<char>, PoolAllocator<char>>;

/// Whether the target that a key was taken from is still there. A key is never taken by another entity.
bool TargetLives(std::uint64_t key) {
    const Slot& slot = slots[static_cast<std::uint32_t>(key)];
    return slot.generation == key >> 32 && slot.entity;
}

/// A running tween, with the key of its target and its launch at hand: the sweep finds those whose target has gone from
/// the slots alone, and those handed over from the launches.
struct Playing {
    std::shared_ptr<TweenState> tween;
    std::uint64_t target;
    std::uint64_t launch;
};

/// The places of freed tweens, for the next ones launched.
std::vector<std::uint32_t> freePlaces;

}  // namespace

// Defined before the running tweens, which are freed at exit while it is still there. Place 0 is never given.
std::vector<std::uint32_t> TweenState::generations(1);

namespace {

/// In the order they were launched. The entries of ended tweens are emptied, and closed up only now and then.
std::vector<Playing> playing;
std::size_t emptiedPlaying = 0;
std::uint64_t launches = 0;
/// The launches of those taken off the lists since the last sweep, which frees them. The sweep sorts them, to meet them
/// in the order of the list.
std::vector<std::uint64_t> handedOver;
std::vector<std::uint64_t> sweeping;
Index<IdText, IdHash> byId;
TargetIndex byTarget;

}  // namespace

Tween TweenState::Launch(std::shared_ptr<TweenState> state, Ref<Entity> target, float seconds) {
    if (!target) throw std::logic_error("a tween was started on an empty reference");
    std::uint32_t place;
    if (freePlaces.empty()) {
        place = static_cast<std::uint32_t>(generations.size());
        generations.push_back(0);
    } else {
        place = freePlaces.back();
        freePlaces.pop_back();
    }
    state->place = place;
    state->target = target;
    state->duration = seconds > 0 ? seconds : 0;
    state->listed = true;
    state->launch = ++launches;
    state->targetListing = byTarget.Add(target.Key(), state.get());
    const Tween tween = state->Handle();
    playing.push_back({std::move(state), target.Key(), launches});
    return tween;
}

TweenState::~TweenState() {
    Retire();
}

void TweenState::Retire() {
    if (place == 0) return;
    ++generations[place];
    freePlaces.push_back(std::exchange(place, 0));
}

std::shared_ptr<TweenState> TweenState::Share(const Tween& tween) {
    TweenState* const state = Of(tween);
    if (!state) return nullptr;
    if (auto kept = state->self.lock()) return kept;
    // Alive and not yet taken over, so still listed among the running ones, which are in the order of their launches.
    const auto entry = std::ranges::lower_bound(playing, state->launch, {}, &Playing::launch);
    if (entry == playing.end() || entry->tween.get() != state) return nullptr;
    state->self = entry->tween;
    return entry->tween;
}

Tween TweenState::Handle() const {
    Tween tween;
    tween.pointer = const_cast<TweenState*>(this);
    tween.place = place;
    tween.generation = generations[place];
    return tween;
}

TweenList TweenState::WithId(const std::string& id) {
    TweenList tweens;
    for (const TweenState* state : byId.At(std::string_view(id))) {
        if (state->IsAlive()) tweens.push_back(state->Handle());
    }
    return tweens;
}

TweenList TweenState::WithTarget(Ref<Entity> target) {
    TweenList tweens;
    if (!target) return tweens;
    for (const TweenState* state : byTarget.At(target.Key())) tweens.push_back(state->Handle());
    return tweens;
}

TweenList TweenState::All() {
    TweenList tweens;
    for (const Playing& entry : playing) {
        const TweenState* const state = entry.tween.get();
        if (state && state->listed && state->IsAlive()) tweens.push_back(state->Handle());
    }
    return tweens;
}

void TweenState::AdvanceAll() {
    // Tweens that callbacks start meanwhile wait for the next frame.
    for (std::size_t index = 0, count = playing.size(); index < count; ++index) {
        if (!playing[index].tween) continue;
        TweenState& state = *playing[index].tween;
        if (!state.listed || state.paused || !state.target) continue;
        try {
            state.Advance();
        } catch (...) {
            state.End();
            ReportFault("a tween", std::current_exception());
        }
    }
}

void TweenState::FreeEnded() {
    // Moved out first, as freeing a tween destroys what its callbacks captured. Kept between calls: hundreds may end
    // in a frame of a battle, and a list grown anew each time took the heap's slowest path for its larger sizes.
    static std::vector<std::shared_ptr<TweenState>> unlisted;
    std::swap(sweeping, handedOver);
    std::ranges::sort(sweeping);
    auto handed = sweeping.begin();
    for (std::size_t index = 0, count = playing.size(); index < count; ++index) {
        auto& [state, target, launch] = playing[index];
        if (!state) continue;
        while (handed != sweeping.end() && *handed < launch) ++handed;
        if (TargetLives(target)) {
            if (handed != sweeping.end() && *handed == launch) unlisted.push_back(std::move(state));
            continue;
        }
        // Ending it hands it over, and it is freed here and now rather than in the next sweep.
        const std::size_t before = handedOver.size();
        state->End();
        if (before < handedOver.size() && handedOver[before] == launch) {
            handedOver.erase(handedOver.begin() + static_cast<std::ptrdiff_t>(before));
        }
        if (!state->listed) unlisted.push_back(std::move(state));
    }
    sweeping.clear();
    // Closing up moves every entry after the first gap. Thousands of tweens run in a battle and a few end in nearly
    // every frame, so it waits until the gaps are a fair share of the list.
    emptiedPlaying += unlisted.size();
    if (emptiedPlaying > playing.size() / 4) {
        std::erase_if(playing, [](const Playing& entry) { return !entry.tween; });
        emptiedPlaying = 0;
    }
    unlisted.clear();
}

void TweenState::SetId(std::string_view value) {
    if (!listed) return;
    if (idListing) byId.Remove(*std::exchange(idListing, nullptr), this);
    if (!value.empty()) idListing = byId.Add(value, this);
}

void TweenState::HandOver() {
    if (!std::exchange(listed, false)) return;
    handedOver.push_back(launch);
    if (idListing) byId.Remove(*std::exchange(idListing, nullptr), this);
    if (targetListing) byTarget.Remove(*std::exchange(targetListing, nullptr), this, target.Key());
}

void TweenState::End() {
    if (std::exchange(ended, true)) return;
    HandOver();
    if (started && !finished) Interrupt();
}

void TweenState::Complete(bool withCallbacks) {
    if (loops == kEndless) return End();
    GoTo(TotalSeconds(), withCallbacks);
    End();
}

void TweenState::Advance() {
    const float step = unscaled ? Time::RealDelta() : Time::Delta();
    if (step <= 0) return;
    elapsed += step;
    if (elapsed + kTimeTolerance < delay) return;
    // An endless tween keeps its clock small, so that it stays precise for hours.
    if (loops == kEndless) [[unlikely]] {
        if (loopType != LoopType::Incremental && loopsDone >= 2 && duration > 0) {
            elapsed -= 2.0 * duration;
            loopsDone -= 2;
        }
    }
    const float time = static_cast<float>(elapsed - delay);
    // Nearly every frame of a tween is one inside its first loop, after its start: GoTo's way there, without the checks
    // for a start, a new loop or the end, none of which can pass. A listed tween is alive, so that goes unchecked too.
    if (started && loopsDone == 0 && time + kTimeTolerance < duration) {
        // A battle keeps hundreds of delayed calls waiting, and a frame of one that nothing watches changes nothing.
        if (idle && !finished && !onUpdate) return;
        if (duration > 0) {
            finished = false;
            Apply(Progress(Clamp01(time / duration), 0), true);
            if (!ended) Notify(onUpdate);
            return;
        }
    }
    GoTo(time, true);
}

float TweenState::Progress(float fraction, int loop) const {
    if (loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
    const float eased = curve.points.empty() ? EaseAt(ease, fraction, overshoot) : curve.Evaluate(fraction);
    return loopType == LoopType::Incremental ? eased + static_cast<float>(loop) : eased;
}

void TweenState::Notify(const Action& callback) {
    if (callback && target) Guard("a tween's callback", callback);
}

void TweenState::GoTo(float time, bool withCallbacks) {
    if (!IsAlive()) return;
    const bool atEnd = (loops != kEndless || !listed) && time + kTimeTolerance >= TotalSeconds();
    if (atEnd && finished) return;
    if (!std::exchange(started, true)) {
        Begin();
        if (withCallbacks) Notify(onStart);
        if (!IsAlive()) return;
    }

    const int lastLoop = loops < 1 ? 0 : loops - 1;
    // Short of a whole loop the quotient is short of 1 too, and nearly every tween is in its first loop.
    const int loop = atEnd ? lastLoop : duration > 0 && time >= duration ? TruncateToInt(time / duration) : 0;
    const float fraction = atEnd || duration <= 0 ? 1 : Clamp01(time / duration - static_cast<float>(loop));
    const bool looped = loop > std::exchange(loopsDone, loop);
    if (looped && loopType != LoopType::Yoyo) {
        Rewind(withCallbacks);
        if (!IsAlive()) return;
    }
    finished = atEnd;
    Apply(Progress(fraction, loop), withCallbacks);
    if (!withCallbacks || ended) return;

    Notify(onUpdate);
    if ((looped || atEnd) && !ended) Notify(onStepComplete);
    if (!atEnd || ended) return;
    // Ended first, so that the callback does not find it among the running ones.
    if (listed) End();
    Notify(onComplete);
}

}  // namespace engine::detail
