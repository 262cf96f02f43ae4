#include "engine/scene/sequence.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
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
    return running && !running->HasEnded();
}

void SequenceHandle::Stop() const {
    if (const auto running = run.lock()) running->End();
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
    if (promise.outer && !promise.run->HasEnded()) return promise.outer;
    promise.run->End();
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

/// Those ended since the runs were last freed.
std::vector<SequenceRun*> endedRuns;

/// A wait in seconds, in the order they fall due, and ties in the order the runs were started.
struct Due {
    double time;
    std::uint64_t start;
    SequenceRun* run;

    bool operator<(const Due& other) const { return time != other.time ? time < other.time : start < other.start; }
};
using Timeline = std::set<Due, std::less<>, PoolAllocator<Due>>;

std::vector<SequenceRun*> waitingForPhysics;
std::vector<SequenceRun*> waitingForEndOfFrame;
std::vector<SequenceRun*> waitingForFrame;
Timeline waitingForGameTime;
Timeline waitingForRealTime;
/// In the order the runs were started, and those that started waiting since the last pass, in any order.
std::vector<SequenceRun*> conditions;
std::vector<SequenceRun*> newConditions;

/// Every run that has not been freed, in no order. Defined after the lists above, so that runs still there at exit are
/// freed while those lists are: freeing a run's frame may stop another.
std::vector<std::shared_ptr<SequenceRun>> runs;
std::uint64_t starts = 0;

bool StartedBefore(const SequenceRun* first, const SequenceRun* second) {
    return first->start < second->start;
}

bool OnALaterFrame(const SequenceRun& run) {
    return Time::FrameCount() > run.waitingSinceFrame;
}

/// Takes the runs of a timeline that fall due by `now`, once the frame in which they started waiting is over.
void TakeDue(Timeline& timeline, double now, std::vector<SequenceRun*>& due) {
    for (auto entry = timeline.begin(); entry != timeline.end() && entry->time <= now;) {
        SequenceRun* run = entry->run;
        if (!OnALaterFrame(*run)) {
            ++entry;
            continue;
        }
        run->queue = SequenceRun::Queue::None;
        due.push_back(run);
        entry = timeline.erase(entry);
    }
}

void ResumeInTurn(SequenceRun& run) {
    if (!run.HasEnded()) run.Resume();
}

/// The runs due, each in its turn; `conditions` are tested in theirs. Both are in the order the runs were started.
void ResumeWithConditions(const std::vector<SequenceRun*>& due) {
    std::ranges::sort(newConditions, StartedBefore);
    const auto joined = static_cast<std::ptrdiff_t>(conditions.size());
    conditions.insert(conditions.end(), newConditions.begin(), newConditions.end());
    std::inplace_merge(conditions.begin(), conditions.begin() + joined, conditions.end(), StartedBefore);
    newConditions.clear();

    // Those that still wait are closed up in place; whatever starts waiting on a condition meanwhile joins the new
    // ones.
    std::size_t kept = 0;
    std::size_t tested = 0;
    const std::size_t count = conditions.size();
    auto next = due.begin();
    while (tested < count || next != due.end()) {
        if (next != due.end() && (tested == count || StartedBefore(*next, conditions[tested]))) {
            ResumeInTurn(**next++);
            continue;
        }
        SequenceRun& run = *conditions[tested++];
        if (run.HasEnded()) {
            run.queue = SequenceRun::Queue::None;
            continue;
        }
        bool holds = false;
        try {
            holds = OnALaterFrame(run) && run.wait.condition();
        } catch (...) {
            run.End();
            run.queue = SequenceRun::Queue::None;
            ReportFault("the condition of a sequence", std::current_exception());
            continue;
        }
        if (!holds) {
            conditions[kept++] = &run;
            continue;
        }
        run.queue = SequenceRun::Queue::None;
        // The condition may have stopped its own run. Resuming may only add to the new conditions, never to this list.
        ResumeInTurn(run);
    }
    conditions.resize(kept);
}

void ResumeAll(std::vector<SequenceRun*>& waiting, std::vector<SequenceRun*>& due) {
    std::swap(due, waiting);
    std::ranges::sort(due, StartedBefore);
    for (SequenceRun* run : due) run->queue = SequenceRun::Queue::None;
    for (SequenceRun* run : due) ResumeInTurn(*run);
}

}  // namespace

std::shared_ptr<SequenceRun> SequenceRun::Create(Sequence sequence, Component& starter) {
    const auto run =
        std::allocate_shared<SequenceRun>(PoolAllocator<SequenceRun>(), std::move(sequence), starter.object, ++starts);
    run->root.frame.promise().run = run.get();
    run->current = run->root.frame;
    run->place = runs.size();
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
    const bool real = wait.kind == Wait::Kind::RealSeconds;
    dueTime = (real ? Time::RealNow() : Time::Now()) + wait.seconds - kTimeTolerance;
    // A time that is no number never falls due, and would have no place in the queue.
    if (std::isnan(dueTime)) dueTime = std::numeric_limits<double>::infinity();
    switch (wait.kind) {
        case Wait::Kind::PhysicsStep:
            queue = Queue::PhysicsStep;
            waitingForPhysics.push_back(this);
            break;
        case Wait::Kind::EndOfFrame:
            queue = Queue::EndOfFrame;
            waitingForEndOfFrame.push_back(this);
            break;
        case Wait::Kind::Frame:
            queue = Queue::Frame;
            waitingForFrame.push_back(this);
            break;
        case Wait::Kind::GameSeconds:
            queue = Queue::GameSeconds;
            waitingForGameTime.insert({dueTime, start, this});
            break;
        case Wait::Kind::RealSeconds:
            queue = Queue::RealSeconds;
            waitingForRealTime.insert({dueTime, start, this});
            break;
        case Wait::Kind::Condition:
            queue = Queue::Condition;
            newConditions.push_back(this);
            break;
    }
}

void SequenceRun::End() {
    if (!std::exchange(ended, true)) endedRuns.push_back(this);
}

void SequenceRun::ResumeDue(Moment moment) {
    // Kept between calls, as hundreds may be due in a frame of a battle.
    static std::vector<SequenceRun*> due;
    due.clear();
    switch (moment) {
        case Moment::PhysicsStep: ResumeAll(waitingForPhysics, due); break;
        case Moment::EndOfFrame: ResumeAll(waitingForEndOfFrame, due); break;
        case Moment::AfterUpdate: {
            std::swap(due, waitingForFrame);
            // Those that started waiting in this frame, before this pass, wait for the next.
            std::erase_if(due, [](SequenceRun* run) {
                if (OnALaterFrame(*run)) return false;
                waitingForFrame.push_back(run);
                return true;
            });
            TakeDue(waitingForGameTime, Time::Now(), due);
            TakeDue(waitingForRealTime, Time::RealNow(), due);
            std::ranges::sort(due, StartedBefore);
            for (SequenceRun* run : due) run->queue = Queue::None;
            ResumeWithConditions(due);
            break;
        }
    }
    due.clear();
}

void SequenceRun::FreeEnded() {
    // Taken first, as freeing a frame runs the destructors of its locals, which may end or start others: those are
    // freed next time. Kept between calls: a battle ends hundreds in a frame.
    static std::vector<SequenceRun*> ending;
    static std::vector<std::shared_ptr<SequenceRun>> freeing;
    if (endedRuns.empty()) return;
    std::swap(ending, endedRuns);
    std::ranges::sort(ending, StartedBefore);
    std::array<bool, 7> listed{};
    for (SequenceRun* run : ending) {
        switch (run->queue) {
            case Queue::GameSeconds: waitingForGameTime.erase({run->dueTime, run->start, run}); break;
            case Queue::RealSeconds: waitingForRealTime.erase({run->dueTime, run->start, run}); break;
            default: listed[static_cast<int>(run->queue)] = true; break;
        }
        run->queue = Queue::None;
    }
    const auto tidy = [&](Queue queue, std::vector<SequenceRun*>& list) {
        if (listed[static_cast<int>(queue)]) std::erase_if(list, [](SequenceRun* run) { return run->HasEnded(); });
    };
    tidy(Queue::PhysicsStep, waitingForPhysics);
    tidy(Queue::EndOfFrame, waitingForEndOfFrame);
    tidy(Queue::Frame, waitingForFrame);
    tidy(Queue::Condition, conditions);
    tidy(Queue::Condition, newConditions);
    for (SequenceRun* run : ending) {
        // Out of the list of all runs by moving the last into its place.
        const std::size_t place = run->place;
        freeing.push_back(std::move(runs[place]));
        if (place + 1 < runs.size()) {
            runs[place] = std::move(runs.back());
            runs[place]->place = place;
        }
        runs.pop_back();
    }
    ending.clear();
    freeing.clear();
}

}  // namespace detail
}  // namespace engine
