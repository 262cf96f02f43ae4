#include "engine/tween/tween_state.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/fault.h"
#include "engine/core/retired.h"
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

/// A running tween, with the key of its target and its launch at hand: the step and the sweep find those whose target
/// has gone from the slots alone, and the sweep those handed over from the launches.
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

/// The tweens that step every frame, in the order they were launched. The entries of ended tweens are emptied, and
/// closed up only now and then.
std::vector<Playing> playing;
std::size_t emptiedPlaying = 0;
std::uint64_t launches = 0;
/// The launches of those taken off the lists since the last sweep, which frees them. The sweep sorts them, to meet them
/// in the order of the list.
std::vector<std::uint64_t> handedOver;
std::vector<std::uint64_t> sweeping;
Index<IdText, IdHash> byId;
TargetIndex byTarget;

constexpr double kAtOnce = -std::numeric_limits<double>::infinity();
constexpr double kNever = std::numeric_limits<double>::infinity();
/// Compares false with every time, so that no call takes it for its own.
constexpr double kNoReading = std::numeric_limits<double>::quiet_NaN();

/// Delayed calls taken out of their queue, freed with the ended tweens.
std::vector<std::shared_ptr<TweenState>> unscheduled;
/// The keys of targets gone since the last sweep, whose delayed calls it ends.
std::vector<std::uint64_t> goneTargets;

/// This frame's step of the tweens, in launch order: the delayed calls due, from `next` on still to step, merged
/// with the tweens that step every frame. Those stepped stay in `due` until the walk ends, so that a call is found
/// while it calls back.
struct Walk {
    bool on = false;
    /// The launch stepping now.
    std::uint64_t at = 0;
    /// The last launched before the walk began; those launched since wait for the next frame.
    std::uint64_t lastBefore = 0;
    std::vector<std::shared_ptr<TweenState>> due;
    std::size_t next = 0;
    /// The launch of the next of those, or none.
    std::uint64_t nextDue = kNoLaunch;

    static constexpr std::uint64_t kNoLaunch = std::numeric_limits<std::uint64_t>::max();
};
Walk walk;

}  // namespace

/// A clock that delayed calls share, and the calls that wait on it, by due time and ties in launch order.
///
/// A waiting call does not add up its own time every frame. It notes the reading at which its time was zero, and its
/// time is the reading less that. Both are sums of float frame steps in double, and such a sum is exact while it stays
/// below 2^53 times the finest last bit of the steps: months of frames. The difference is then the very number that the
/// call would have summed itself, so it falls due in the same frame. A step that would break this starts the clock
/// again, and the calls that read it count alone from there.
struct TimerQueue {
    struct Key {
        double due;
        std::uint64_t launch;
        bool operator<(const Key& other) const { return due != other.due ? due < other.due : launch < other.launch; }
    };
    using Calls = std::map<Key, std::shared_ptr<TweenState>, std::less<>,
                           PoolAllocator<std::pair<const Key, std::shared_ptr<TweenState>>>>;

    /// Adds this frame's step, as a tween does: a step of no time moves nothing, and steps no call.
    void Step(float seconds) {
        before = now;
        stepped = !(seconds <= 0);
        if (!stepped) return;
        if (std::isfinite(seconds)) {
            const double lastBit = std::ldexp(1.0, std::max(std::ilogb(seconds), FLT_MIN_EXP - 1) - (FLT_MANT_DIG - 1));
            const double finer = std::min(finest, lastBit);
            if (now + seconds < 0x1p53 * finer) {
                now += seconds;
                finest = finer;
                return;
            }
        }
        Calls kept;
        while (!waiting.empty()) {
            auto node = waiting.extract(waiting.begin());
            TweenState& call = *node.mapped();
            if (call.clock == this) {
                call.LeaveClock();
                node.key().due = call.dueTime = kAtOnce;
            }
            kept.insert(std::move(node));
        }
        waiting.swap(kept);
        // The step is in no reading, so a call that this frame's walk has yet to reach cannot join the clock again
        // before the next frame.
        now = 0;
        before = kNoReading;
        finest = kNever;
    }

    /// The reading for the call of a launch: one that this frame's walk has yet to reach has not counted the step.
    double ReadingFor(std::uint64_t launch) const {
        return walk.on && launch > walk.at && launch <= walk.lastBefore ? before : now;
    }

    void TakeDue() {
        if (!stepped) return;
        while (!waiting.empty() && waiting.begin()->first.due <= now) {
            auto node = waiting.extract(waiting.begin());
            node.mapped()->queue = nullptr;
            walk.due.push_back(std::move(node.mapped()));
        }
    }

    /// The sum of the steps, and what it was before this frame's.
    double now = 0;
    double before = 0;
    /// The finest last bit of the steps summed: every reading is a whole number of them.
    double finest = kNever;
    /// Whether this frame's step moved it.
    bool stepped = false;
    Calls waiting;
};

namespace {

TimerQueue gameTime;
TimerQueue realTime;

/// Defined last, so that no entity that goes at exit reaches the lists above once they are gone.
struct TargetWatch {
    TargetWatch() { entityRetired = &TweenState::TargetRetired; }
    ~TargetWatch() { entityRetired = nullptr; }
};
TargetWatch targetWatch;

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
    if (state->idle) {
        Schedule(std::move(state));
    } else {
        playing.push_back({std::move(state), target.Key(), launches});
    }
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
    // Alive and not yet taken over, so still waiting in its queue or stepping in this frame if it is a delayed call,
    // and otherwise listed among the running ones, which are in the order of their launches.
    if (state->idle) {
        std::shared_ptr<TweenState> call;
        if (state->queue) {
            call = state->queue->waiting.at({state->dueTime, state->launch});
        } else if (const auto due = std::ranges::find(walk.due, state, &std::shared_ptr<TweenState>::get);
                   due != walk.due.end()) {
            call = *due;
        }
        state->self = call;
        return call;
    }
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
    std::vector<const TweenState*> all;
    for (const Playing& entry : playing) {
        if (entry.tween) all.push_back(entry.tween.get());
    }
    for (const TimerQueue* timers : {&gameTime, &realTime}) {
        for (const auto& [key, call] : timers->waiting) all.push_back(call.get());
    }
    for (const auto& call : walk.due) {
        if (!call->queue) all.push_back(call.get());
    }
    std::ranges::sort(all, {}, &TweenState::launch);
    TweenList tweens;
    for (const TweenState* state : all) {
        if (state->listed && state->IsAlive()) tweens.push_back(state->Handle());
    }
    return tweens;
}

// Inlined into the walk, a frame of 300 enemies takes 6.09 million instructions instead of 6.11.
[[gnu::always_inline]] inline void TweenState::StepTween(TweenState& state) {
    if (!state.listed || state.paused) return;
    try {
        state.Advance();
    } catch (...) {
        state.End();
        ReportFault("a tween", std::current_exception());
    }
}

void TweenState::AdvanceAll() {
    gameTime.Step(Time::Delta());
    realTime.Step(Time::RealDelta());
    gameTime.TakeDue();
    realTime.TakeDue();
    std::ranges::sort(walk.due, {}, [](const auto& call) { return call->launch; });
    walk.on = true;
    walk.at = 0;
    walk.lastBefore = launches;
    walk.next = 0;
    NoteNextDue();
    // Tweens that callbacks start meanwhile wait for the next frame.
    for (std::size_t index = 0, count = playing.size();;) {
        if (index < count && playing[index].launch < walk.nextDue) {
            const Playing& entry = playing[index++];
            walk.at = entry.launch;
            // The target is found from the key kept here, so that looking it up does not wait for the tween to be read.
            if (entry.tween && TargetLives(entry.target)) StepTween(*entry.tween);
        } else if (walk.next < walk.due.size()) {
            std::shared_ptr<TweenState> call = walk.due[walk.next++];
            NoteNextDue();
            StepCall(std::move(call));
        } else {
            break;
        }
    }
    walk.on = false;
    walk.due.clear();
}

void TweenState::NoteNextDue() {
    walk.nextDue = walk.next < walk.due.size() ? walk.due[walk.next]->launch : Walk::kNoLaunch;
}

void TweenState::StepCall(std::shared_ptr<TweenState> call) {
    TweenState& state = *call;
    state.LeaveClock();
    walk.at = state.launch;
    if (state.target) StepTween(state);
    if (state.listed) {
        Schedule(std::move(call));
    } else {
        unscheduled.push_back(std::move(call));
    }
}

void TweenState::Schedule(std::shared_ptr<TweenState> call) {
    TweenState& state = *call;
    TimerQueue& timers = state.unscaled ? realTime : gameTime;
    // It comes counting alone, and leaves its time to the shared clock again where that gives back exactly its own
    // count. Only a call that waits for one moment can: a paused one, one that repeats or one watched every frame
    // counts alone.
    if (!state.paused && !state.onUpdate && state.loops == 1) {
        const double reading = timers.ReadingFor(state.launch);
        const double elapsed = state.elapsed;
        if (elapsed >= 0 && elapsed <= reading && std::fmod(elapsed, timers.finest) == 0) {
            state.clock = &timers;
            state.epoch = reading - elapsed;
        }
    }
    // One whose target is gone ends at the next sweep.
    state.dueTime = state.paused || !state.target ? kNever : state.clock ? state.DueTime() : kAtOnce;
    // Woken by a change before this frame's walk reached it, it may still be due in its turn.
    if (walk.on && state.launch > walk.at && state.launch <= walk.lastBefore && timers.stepped &&
        state.dueTime <= timers.now) {
        const auto later =
            std::ranges::upper_bound(walk.due.begin() + static_cast<std::ptrdiff_t>(walk.next), walk.due.end(),
                                     state.launch, {}, [](const auto& due) { return due->launch; });
        walk.due.insert(later, std::move(call));
        NoteNextDue();
        return;
    }
    state.queue = &timers;
    timers.waiting.emplace(TimerQueue::Key{state.dueTime, state.launch}, std::move(call));
}

double TweenState::DueTime() const {
    // A little early and never late: the call is then stepped as before, and scheduled again if it is not yet due. It
    // starts once its delay is over, and ends a duration later.
    const double seconds = started ? double{delay} + duration : double{delay};
    const double early = kTimeTolerance + 1e-3 + 1e-5 * (std::abs(double{delay}) + duration);
    const double due = epoch + seconds - early;
    if (!std::isnan(due)) return due;
    // A delay of no number passes at once and never ends.
    return started && std::isnan(delay) ? kNever : kAtOnce;
}

void TweenState::Unschedule() {
    // One stepping in this frame's walk is freed from there.
    if (!queue) return;
    auto node = queue->waiting.extract({dueTime, launch});
    queue = nullptr;
    unscheduled.push_back(std::move(node.mapped()));
}

void TweenState::LeaveClock() {
    if (!clock) return;
    elapsed = clock->ReadingFor(launch) - epoch;
    clock = nullptr;
}

void TweenState::Reschedule() {
    // Not waiting: the walk that steps it, its timeline or its end sees the change.
    if (!queue) return;
    auto node = queue->waiting.extract({dueTime, launch});
    queue = nullptr;
    LeaveClock();
    Schedule(std::move(node.mapped()));
}

void TweenState::TargetRetired(std::uint64_t key) {
    const Listing& listed = byTarget.At(key);
    if (std::ranges::any_of(listed, [](const TweenState* state) { return state->idle; })) goneTargets.push_back(key);
}

void TweenState::FreeEnded() {
    // Moved out first, as freeing a tween destroys what its callbacks captured. Kept between calls: hundreds may end
    // in a frame of a battle, and a list grown anew each time took the heap's slowest path for its larger sizes.
    static std::vector<std::shared_ptr<TweenState>> unlisted;
    // The delayed calls of targets gone since the last sweep. The tweens of the others are found below from their
    // target.
    static std::vector<TweenState*> goneCalls;
    for (const std::uint64_t key : goneTargets) {
        for (TweenState* state : byTarget.At(key)) {
            if (state->idle) goneCalls.push_back(state);
        }
    }
    goneTargets.clear();
    for (TweenState* call : goneCalls) call->End();
    goneCalls.clear();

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
    // Freed in the order they were launched, the delayed calls among the others.
    if (!unscheduled.empty()) {
        std::ranges::move(unscheduled, std::back_inserter(unlisted));
        unscheduled.clear();
        std::ranges::sort(unlisted, {}, [](const auto& state) { return state->launch; });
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
    if (idle) {
        Unschedule();
    } else {
        handedOver.push_back(launch);
    }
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
        // A delayed call stepped a little before its time, or counting alone: nothing to show unless it is watched.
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
