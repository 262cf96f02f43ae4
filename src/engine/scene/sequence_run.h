#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/sequence.h"

namespace engine {
class Object;
}

namespace engine::detail {

/// One sequence under way, with those nested in it, and what it is waiting for.
struct SequenceRun {
    /// The points of a frame at which sequences are resumed.
    enum class Moment { PhysicsStep, AfterUpdate, EndOfFrame };

    /// Lists the sequence; it has not run yet.
    static std::shared_ptr<SequenceRun> Create(Sequence sequence, Ref<Object> owner);
    static void ResumeDue(Moment moment);
    /// Frees the sequences that have ended. None may be on the stack.
    static void FreeEnded();

    SequenceRun(Sequence sequence, Ref<Object> owner) : root(std::move(sequence)), owner(owner) {}

    void Resume();
    void WaitFor(Wait next, std::coroutine_handle<> frame);
    bool IsDue(Moment moment) const;

    Sequence root;
    Ref<Object> owner;
    /// The innermost sequence, where the run goes on.
    std::coroutine_handle<> current;
    Wait wait;
    double dueTime = 0;
    int waitingSinceFrame = 0;
    bool ended = false;
};

}  // namespace engine::detail
