#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/sequence.h"

namespace engine {
class Component;
class Object;
}  // namespace engine

namespace engine::detail {

/// One sequence under way, with those nested in it, and what it is waiting for.
///
/// The runs that wait are kept by what they wait for, so that a frame looks only at those that are due: a list each for
/// the physics step, the end of the frame and the next frame, a queue by due time each for game and real seconds, and
/// the list of conditions, which are tested every frame. The runs due at one point of a frame are resumed in the order
/// they were started, and each condition is tested in its place in that order.
struct SequenceRun {
    /// The points of a frame at which sequences are resumed.
    enum class Moment { PhysicsStep, AfterUpdate, EndOfFrame };
    /// Where a run waits.
    enum class Queue { None, PhysicsStep, EndOfFrame, Frame, GameSeconds, RealSeconds, Condition };

    /// Makes a run of the sequence on `starter`'s object; it has not run yet.
    static std::shared_ptr<SequenceRun> Create(Sequence sequence, Component& starter);
    /// Resumes the runs due at `moment`, in the order they were started. Those that start waiting meanwhile wait at
    /// least until the next time.
    static void ResumeDue(Moment moment);
    /// Frees the sequences that have ended. None may be on the stack.
    static void FreeEnded();

    SequenceRun(Sequence sequence, Ref<Object> owner, std::uint64_t start)
        : root(std::move(sequence)), owner(owner), start(start) {}

    void Resume();
    void WaitFor(Wait next, std::coroutine_handle<> frame);
    /// For good: it is not resumed again, and it is freed at the end of the frame.
    void End();
    bool HasEnded() const { return ended; }

    Sequence root;
    Ref<Object> owner;
    /// Counts the runs made: ties at a point of the frame go in this order.
    std::uint64_t start;
    /// The innermost sequence, where the run goes on; empty while it runs.
    std::coroutine_handle<> current;
    Wait wait;
    int waitingSinceFrame = 0;
    /// For a wait in seconds, on the clock that it counts.
    double dueTime = 0;
    Queue queue = Queue::None;
    /// Its place in the list of all runs, which owns them.
    std::size_t place = 0;

private:
    bool ended = false;
};

}  // namespace engine::detail
