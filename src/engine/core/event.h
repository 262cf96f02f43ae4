#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// A callback without arguments; may be empty.
using Action = std::function<void()>;

enum class ListenerId { None };

namespace detail {

/// The listener list behind every Event, with the arguments' types erased.
class EventBase {
public:
    EventBase();
    /// A copy keeps the bound handlers and none of those added at run time.
    EventBase(const EventBase& other);
    EventBase(EventBase&&) noexcept;
    EventBase& operator=(EventBase other);
    ~EventBase();

    void Remove(ListenerId id);
    /// Removes the run-time listeners of one owner.
    void Remove(Ref<Entity> owner);
    /// Removes every run-time listener; bound handlers stay.
    void RemoveAll();
    bool HasListeners() const;

protected:
    using Call = std::function<void(const void* arguments)>;
    enum class Kind { Free, Owned, Bound };

    ListenerId Insert(Kind kind, Ref<Entity> owner, Call call);
    void Dispatch(const void* arguments) const;

private:
    struct Listener;
    template <class Test>
    void RemoveIf(Test test);

    std::vector<std::shared_ptr<Listener>> listeners;
};

}  // namespace detail

/// Calls its listeners in order. Listeners may leave, die or destroy the event meanwhile, and an exception in one does
/// not keep the others from being called. A listener takes either all the arguments or none.
template <class... Args>
class Event : public detail::EventBase {
public:
    /// A listener that stays until it is removed by its id.
    template <class Listener>
    ListenerId Add(Listener listener) {
        return Insert(Kind::Free, {}, Erase(std::move(listener)));
    }

    /// A listener that leaves with its owner, so it may capture `this`: `onChanged.Add(this, [this] { Refresh(); })`.
    template <class Listener>
    ListenerId Add(Ref<Entity> owner, Listener listener) {
        return Insert(Kind::Owned, owner, Erase(std::move(listener)));
    }

    /// A handler that belongs to the layout: RemoveAll leaves it, and in a clone it calls the cloned target.
    /// `onClick.Bind(popup, &PopupBase::Hide, false)`. Without values of its own it is given the event's, if it fits.
    template <class Target, class Method, class... Values>
    void Bind(Ref<Target> target, Method method, Values... values) {
        Insert(Kind::Bound, target, Erase([=]([[maybe_unused]] const Args&... args) {
                   if constexpr (std::is_invocable_v<Method, Target&, Values...>) {
                       std::invoke(method, *target, values...);
                   } else {
                       std::invoke(method, *target, values..., args...);
                   }
               }));
    }

    void operator()(const Args&... args) const {
        const Arguments arguments{args...};
        Dispatch(&arguments);
    }

private:
    using Arguments = std::tuple<const Args&...>;

    template <class Listener>
    static Call Erase(Listener listener) {
        return [listener = std::move(listener)]([[maybe_unused]] const void* arguments) mutable {
            if constexpr (sizeof...(Args) > 0 && std::is_invocable_v<Listener&, const Args&...>) {
                std::apply(listener, *static_cast<const Arguments*>(arguments));
            } else {
                listener();
            }
        };
    }
};

/// A value that tells its subscribers when it changes, and gives each its current state on subscribing.
template <class T>
class Observable {
public:
    Observable(T initial = {}) : value(std::move(initial)) {}

    const T& Value() const { return value; }
    void Set(T next) {
        if (value == next) return;
        value = std::move(next);
        changed(T(value));
    }

    template <class Listener>
    ListenerId Subscribe(Ref<Entity> owner, Listener listener) {
        listener(value);
        return changed.Add(owner, std::move(listener));
    }
    void Unsubscribe(Ref<Entity> owner) { changed.Remove(owner); }

private:
    T value;
    Event<T> changed;
};

}  // namespace engine
