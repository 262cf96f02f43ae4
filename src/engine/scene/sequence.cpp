#include "engine/scene/sequence.h"

#include <vector>

#include "engine/core/fault.h"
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
constexpr std::size_t kRunsAhead = 8;

std::vector<std::shared_ptr<SequenceRun>> runs;

}  // namespace

std::shared_ptr<SequenceRun> SequenceRun::Create(Sequence sequence, Ref<Object> owner) {
    const auto run = std::allocate_shared<SequenceRun>(PoolAllocator<SequenceRun>(), std::move(sequence), owner);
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

void SequenceRun::ResumeDue(Moment moment) {
    for (std::size_t index = 0, count = runs.size(); index < count; ++index) {
        // A battle keeps thousands of runs waiting, made at random times and lying apart on the heap, and the loop
        // mostly waited on each one's first look: the runs some places ahead are asked for now. Both lines, as a run
        // may straddle two.
        if (index + kRunsAhead < count) {
            const SequenceRun* ahead = runs[index + kRunsAhead].get();
            __builtin_prefetch(&ahead->current);
            __builtin_prefetch(&ahead->ended);
        }
        SequenceRun& run = *runs[index];
        if (run.ended || !run.current) continue;
        try {
            if (run.IsDue(moment) && !run.ended) run.Resume();
        } catch (...) {
            run.ended = true;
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
