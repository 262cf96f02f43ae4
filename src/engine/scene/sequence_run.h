#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/sequence.h"

namespace engine {
class Component;
class Object;
}  // namespace engine

namespace engine::detail {

/// One sequence under way, with those nested in it, and what it is waiting for.
struct SequenceRun {
    /// The points of a frame at which sequences are resumed.
    enum class Moment { PhysicsStep, AfterUpdate, EndOfFrame };

    /// Lists the sequence, run by `starter` on its object; it has not run yet.
    static std::shared_ptr<SequenceRun> Create(Sequence sequence, Component& starter);
    static void ResumeDue(Moment moment);
    /// Frees the sequences that have ended. None may be on the stack.
    static void FreeEnded();

    SequenceRun(Sequence sequence, Ref<Component> starter, Ref<Object> owner)
        : root(std::move(sequence)), starter(starter), owner(owner) {}

    void Resume();
    void WaitFor(Wait next, std::coroutine_handle<> frame);
    bool IsDue(Moment moment) const;
    /// One stage of asking the memory for what the next resume reads (see ResumeDue).
    void PrefetchResume(int stage) const;

    // What the loop over all the runs reads of each, together at the front: most are only looked at and passed over.
    bool ended = false;
    int waitingSinceFrame = 0;
    /// The innermost sequence, where the run goes on.
    std::coroutine_handle<> current;
    double dueTime = 0;
    Wait wait;

    Sequence root;
    /// Asked ahead of a resume for what its sequences read.
    Ref<Component> starter;
    Ref<Object> owner;
};

}  // namespace engine::detail
