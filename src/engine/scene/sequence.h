#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/block_pool.h"
#include "engine/core/task.h"

namespace engine {

class Tween;

namespace detail {
struct SequenceRun;
}

/// What a sequence waits for. Made by the functions below.
struct Wait {
    enum class Kind { Frame, EndOfFrame, PhysicsStep, GameSeconds, RealSeconds, Condition };

    Kind kind = Kind::Frame;
    float seconds = 0;
    std::function<bool()> condition;
};

Wait NextFrame();
Wait EndOfFrame();
Wait NextPhysicsStep();
/// Game seconds. Always at least one frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Tested at once, then once a frame.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

/// A running sequence, as given by Component::Run. It tests true until the sequence ends or is stopped.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<detail::SequenceRun> run) : run(std::move(run)) {}
    /// In a clone the copy is empty.
    SequenceHandle(const SequenceHandle& other);
    SequenceHandle& operator=(const SequenceHandle&) = default;

    explicit operator bool() const;
    /// Does nothing when it is not running.
    void Stop() const;

private:
    std::weak_ptr<detail::SequenceRun> run;
};

/// Logic that spans frames, written as a coroutine and owned by the component that runs it:
///
///     Sequence Level::AnimStopMove() {
///         for (const auto& layer : parallax) layer->Stop();
///         co_await Seconds(0.25f);
///         hero->StopWalk();
///     }
///     ...
///     Run(AnimStopMove());
///
/// It can await a Wait, a Tween, a Task, a SequenceHandle, or another Sequence, which then runs as a part of this one.
/// Take arguments by value, and never write one as a capturing lambda: both would be gone after the first wait.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept;
    ~Sequence();

    struct WaitAwaiter {
        bool await_ready() const;
        void await_suspend(Frame frame);
        void await_resume() const {}
        Wait wait;
    };
    struct NestedAwaiter {
        bool await_ready() const { return false; }
        std::coroutine_handle<> await_suspend(Frame outer) const;
        void await_resume() const;
        Frame inner;
    };
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
        void await_resume() const noexcept {}
    };
    template <class T>
    struct TaskAwaiter : WaitAwaiter {
        T await_resume() const { return task.Result(); }
        Task<T> task;
    };

    struct promise_type {
        // Frames come from the pool: a battle starts and ends sequences by the dozen in one frame.
        static void* operator new(std::size_t size) { return BlockPool::Take(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { BlockPool::Give(frame, size); }

        Sequence get_return_object();
        std::suspend_always initial_suspend() { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        WaitAwaiter await_transform(Wait wait);
        WaitAwaiter await_transform(const Tween& tween);
        WaitAwaiter await_transform(const SequenceHandle& other);
        NestedAwaiter await_transform(Sequence&& inner);
        template <class T>
        TaskAwaiter<T> await_transform(Task<T> task) {
            return {{Until([task] { return task.IsDone(); })}, task};
        }

        detail::SequenceRun* run = nullptr;
        std::coroutine_handle<> outer;
        std::exception_ptr error;
    };

private:
    friend struct detail::SequenceRun;
    explicit Sequence(Frame frame) : frame(frame) {}

    Frame frame;
};

}  // namespace engine
