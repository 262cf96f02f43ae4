#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <class T = void>
class Task;

namespace detail {

/// The outcome of a task and those who wait for it.
struct TaskState {
    /// An error that nobody looked at is a fault.
    virtual ~TaskState();
    void Finish();
    /// No outcome will ever come: frees the coroutines that wait, and so those that wait for them.
    void Abandon();
    void RethrowError();

    bool done = false;
    bool errorSeen = false;
    std::exception_ptr error;
    std::vector<std::coroutine_handle<>> waiters;
};

template <class T>
struct TaskResult : TaskState {
    std::optional<T> value;
};
template <>
struct TaskResult<void> : TaskState {};

template <class T>
struct TaskReturn {
    void return_value(T value) { state->value = std::move(value); }
    std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();
};
template <>
struct TaskReturn<void> {
    void return_void() {}
    std::shared_ptr<TaskResult<void>> state = std::make_shared<TaskResult<void>>();
};

}  // namespace detail

/// Work that waits on the outside world, such as a request: a coroutine that starts at once, resumes on the main thread
/// and gives a value or an exception to whoever awaits it. Dropping the Task lets it run on.
///
/// Nothing owns a task, so it takes its arguments by value and, in a component, tests a Ref to it after each wait.
template <class T>
class Task {
public:
    struct promise_type : detail::TaskReturn<T> {
        Task get_return_object() { return Task(this->state); }
        std::suspend_never initial_suspend() { return {}; }
        std::suspend_never final_suspend() noexcept {
            this->state->Finish();
            return {};
        }
        void unhandled_exception() { this->state->error = std::current_exception(); }
        ~promise_type() { this->state->Abandon(); }
    };

    /// An empty task, which tests false and must not be awaited.
    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskResult<T>> state) : state(std::move(state)) {}

    explicit operator bool() const { return state != nullptr; }
    bool IsDone() const { return state && state->done; }
    /// The value of a task that is done; throws what the task threw.
    T Result() const {
        state->RethrowError();
        if constexpr (!std::is_void_v<T>) return state->value.value();
    }

    bool await_ready() const { return IsDone(); }
    void await_suspend(std::coroutine_handle<> waiter) const { state->waiters.push_back(waiter); }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<detail::TaskResult<T>> state;
};

/// The giving end of a task whose outcome comes from a callback. Only the first outcome counts; when the last copy goes
/// without one, those who wait are dropped.
template <class T = void>
class Promise {
public:
    Task<T> GetTask() const { return Task<T>(giver->state); }

    template <class... Value>
    void SetValue(Value&&... value) const {
        const auto state = giver->state;
        if (state->done) return;
        if constexpr (!std::is_void_v<T>) state->value.emplace(std::forward<Value>(value)...);
        state->Finish();
    }

    void SetException(std::exception_ptr error) const {
        const auto state = giver->state;
        if (state->done) return;
        state->error = std::move(error);
        state->Finish();
    }

private:
    struct Giver {
        ~Giver() { state->Abandon(); }
        std::shared_ptr<detail::TaskResult<T>> state = std::make_shared<detail::TaskResult<T>>();
    };
    std::shared_ptr<Giver> giver = std::make_shared<Giver>();
};

}  // namespace engine
