#include "engine/scene/sequence.h"

#include <array>
#include <vector>

#include "engine/core/fault.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/sequence_run.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"

namespace engine {

Wait NextFrame() {
    return {Wait::Kind::Frame};
}
Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}
Wait Seconds(float seconds) {
    return {Wait::Kind::GameSeconds, seconds};
}
Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

SequenceHandle::SequenceHandle(const SequenceHandle& other) {
    if (!detail::IsCloning()) run = other.run;
}

SequenceHandle::operator bool() const {
    const auto running = run.lock();
    return running && !running->ended;
}

void SequenceHandle::Stop() const {
    if (const auto running = run.lock()) running->ended = true;
}

Sequence::Sequence(Sequence&& other) noexcept : frame(std::exchange(other.frame, {})) {}

Sequence::~Sequence() {
    if (frame) frame.destroy();
}

bool Sequence::WaitAwaiter::await_ready() const {
    return wait.kind == Wait::Kind::Condition && wait.condition();
}
void Sequence::WaitAwaiter::await_suspend(Frame frame) {
    frame.promise().run->WaitFor(std::move(wait), frame);
}

std::coroutine_handle<> Sequence::NestedAwaiter::await_suspend(Frame outer) const {
    inner.promise().run = outer.promise().run;
    inner.promise().outer = outer;
    return inner;
}

void Sequence::NestedAwaiter::await_resume() const {
    if (inner.promise().error) std::rethrow_exception(inner.promise().error);
}

std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Frame frame) const noexcept {
    const promise_type& promise = frame.promise();
    // Once stopped, a run ends with the innermost sequence.
    if (promise.outer && !promise.run->ended) return promise.outer;
    promise.run->ended = true;
    if (promise.error) {
        const Ref<Object> owner = promise.run->owner;
        ReportFault("a sequence of " + (owner ? owner->Path() : "a destroyed object"), promise.error);
    }
    return std::noop_coroutine();
}

Sequence Sequence::promise_type::get_return_object() {
    return Sequence(Frame::from_promise(*this));
}
void Sequence::promise_type::unhandled_exception() {
    error = std::current_exception();
}

Sequence::WaitAwaiter Sequence::promise_type::await_transform(Wait wait) {
    return {std::move(wait)};
}

Sequence::WaitAwaiter Sequence::promise_type::await_transform(const Tween& tween) {
    return {Until([tween] { return !tween; })};
}

Sequence::WaitAwaiter Sequence::promise_type::await_transform(const SequenceHandle& other) {
    return {Until([other] { return !other; })};
}

// The awaited sequence is a temporary of the outer one's frame, which keeps it alive for the whole wait.
Sequence::NestedAwaiter Sequence::promise_type::await_transform(Sequence&& inner) {
    return {inner.frame};
}

namespace detail {
namespace {

/// Sums of frame times fall a hair short of round figures; this keeps that from costing a whole frame.
constexpr double kTimeTolerance = 1e-5;

// A battle keeps thousands of runs waiting, made at random times and lying apart on the heap, and resumes a few hundred
// of them in a crowded frame. Each resume then mostly waits on memory, reading one chain of cold lines after another:
// the coroutine's frame, the component that runs it, and what that leads to. So the runs are looked at ahead of their
// turns, and a due one's memory is asked for in stages:
//  - a scout goes through the list, asking for the runs kRunsAhead places beyond itself, and queues those that may be
//    due, in order; it keeps up to kDueAhead of them queued that are sure to be;
//  - whenever one of those gets its turn, every one still queued moves on a stage, each stage reading only what the
//    stages before it brought in: the coroutine's frame and the starter's slot, then the starter, then the starter's
//    own stages (Component::PrefetchResume).
// A run's stages are thus a whole resume apart, which is time enough for the lines to arrive. A wait for a moment, a
// frame or a time is judged by the scout, as nothing can make it due or not due before its turn but its own resume
// (the clock moves between the frame's steps only); a run stopped meanwhile has cost no more than its prefetches. A
// condition is tested only in its turn, as it may read what the resumes before it change.
constexpr std::size_t kRunsAhead = 16;
constexpr std::size_t kDueAhead = 8;
/// Room for the conditions queued among them.
constexpr std::size_t kTurnsAhead = 32;
/// The stages before the starter's own.
constexpr int kRunStages = 2;

std::vector<std::shared_ptr<SequenceRun>> runs;

/// The runs of the list as it was at the start of ResumeDue that may be due, in order, with their memory asked for.
class Turns {
public:
    explicit Turns(SequenceRun::Moment moment) : moment(moment), count(runs.size()) {}

    /// The next, or null after the last.
    SequenceRun* Next() {
        if (queued == 0) Scout();
        if (queued == 0) return nullptr;
        const Turn turn = queue[first];
        first = (first + 1) % kTurnsAhead;
        --queued;
        if (turn.sure) {
            --sure;
            for (std::size_t place = 0; place < queued; ++place) queue[(first + place) % kTurnsAhead].NextStage();
        }
        // Only now, so that the runs queued here take their next stage a turn later.
        Scout();
        return turn.run;
    }

private:
    struct Turn {
        // The runs stay where they are until FreeEnded, which no resume calls.
        SequenceRun* run = nullptr;
        bool sure = false;
        int stage = 0;

        void NextStage() {
            if (sure) run->PrefetchResume(stage++);
        }
    };

    void Scout() {
        for (; sure < kDueAhead && queued < kTurnsAhead && scouted < count; ++scouted) {
            if (scouted + kRunsAhead < count) {
                const SequenceRun* ahead = runs[scouted + kRunsAhead].get();
                __builtin_prefetch(&ahead->ended);
                __builtin_prefetch(&ahead->wait.kind);
            }
            SequenceRun* run = runs[scouted].get();
            if (run->ended || !run->current) continue;
            const bool condition = run->wait.kind == Wait::Kind::Condition;
            if (!condition && !run->IsDue(moment)) continue;
            Turn& added = queue[(first + queued++) % kTurnsAhead];
            added = {run, !condition};
            sure += added.sure;
            added.NextStage();
        }
    }

    SequenceRun::Moment moment;
    std::size_t count;
    std::size_t scouted = 0;
    std::array<Turn, kTurnsAhead> queue;
    std::size_t first = 0;
    std::size_t queued = 0;
    /// How many of those queued are sure to be due.
    std::size_t sure = 0;
};

}  // namespace

std::shared_ptr<SequenceRun> SequenceRun::Create(Sequence sequence, Component& starter) {
    const auto run =
        std::allocate_shared<SequenceRun>(PoolAllocator<SequenceRun>(), std::move(sequence), &starter, starter.object);
    run->root.frame.promise().run = run.get();
    run->current = run->root.frame;
    runs.push_back(run);
    return run;
}

void SequenceRun::Resume() {
    std::exchange(current, {}).resume();
}

void SequenceRun::WaitFor(Wait next, std::coroutine_handle<> frame) {
    wait = std::move(next);
    current = frame;
    waitingSinceFrame = Time::FrameCount();
    dueTime = (wait.kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now()) + wait.seconds - kTimeTolerance;
}

bool SequenceRun::IsDue(Moment moment) const {
    const bool onALaterFrame = moment == Moment::AfterUpdate && Time::FrameCount() > waitingSinceFrame;
    switch (wait.kind) {
        case Wait::Kind::PhysicsStep: return moment == Moment::PhysicsStep;
        case Wait::Kind::EndOfFrame: return moment == Moment::EndOfFrame;
        case Wait::Kind::Frame: return onALaterFrame;
        case Wait::Kind::GameSeconds: return onALaterFrame && Time::Now() >= dueTime;
        case Wait::Kind::RealSeconds: return onALaterFrame && Time::RealNow() >= dueTime;
        case Wait::Kind::Condition: return onALaterFrame && wait.condition();
    }
    return false;
}

void SequenceRun::PrefetchResume(int stage) const {
    if (stage == 0) {
        // Where to resume the frame comes first in it; the arguments and locals follow.
        const char* frame = static_cast<const char*>(current.address());
        __builtin_prefetch(frame);
        __builtin_prefetch(frame + 64);
        __builtin_prefetch(frame + 128);
        starter.Prefetch();
    } else if (const Component* component = starter.Get()) {
        if (stage == 1) {
            __builtin_prefetch(component);
        } else {
            component->PrefetchResume(stage - kRunStages);
        }
    }
}

void SequenceRun::ResumeDue(Moment moment) {
    Turns turns(moment);
    while (SequenceRun* run = turns.Next()) {
        if (run->ended || !run->current) continue;
        try {
            if (run->IsDue(moment) && !run->ended) run->Resume();
        } catch (...) {
            run->ended = true;
            ReportFault("the condition of a sequence", std::current_exception());
        }
    }
}

void SequenceRun::FreeEnded() {
    // Moved out first, as freeing a frame runs the destructors of its locals. Kept between calls: a battle ends
    // hundreds in a frame, and a list grown anew each time took the heap's slowest path for its larger sizes.
    static std::vector<std::shared_ptr<SequenceRun>> ended;
    for (auto& run : runs) {
        if (run->ended) ended.push_back(std::move(run));
    }
    if (ended.empty()) return;
    std::erase(runs, nullptr);
    ended.clear();
}

}  // namespace detail
}  // namespace engine
