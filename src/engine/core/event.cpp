/*
 * Keeps a list of type-erased callbacks and calls them in the order they were inserted. Entries
 * are shared by pointer between the list and the copies that running dispatches hold, and the
 * removed flag is how a removal reaches those copies.
 */
#include "engine/core/event.h"

#include <algorithm>

#include "engine/core/fault.h"

namespace engine::detail {

struct EventBase::Listener {
    ListenerId id;
    Kind kind;
    Ref<Entity> owner;
    Call call;
    bool removed = false;

    bool IsAlive() const { return !removed && (kind == Kind::Free || owner); }
};

EventBase::EventBase() = default;
EventBase::EventBase(EventBase&&) noexcept = default;
EventBase::~EventBase() = default;

EventBase::EventBase(const EventBase& other) {
    for (const auto& listener : other.listeners) {
        // Bound entries are duplicated, not shared, so removing one here leaves the other event's
        // alone.
        if (listener->kind == Kind::Bound) listeners.push_back(std::make_shared<Listener>(*listener));
    }
}

EventBase& EventBase::operator=(EventBase other) {
    listeners.swap(other.listeners);
    return *this;
}

template <class Test>
void EventBase::RemoveIf(Test test) {
    // Marked as well as erased, so that a dispatch under way skips them.
    std::erase_if(listeners, [&](const auto& listener) { return listener->removed = test(*listener); });
}

void EventBase::Remove(ListenerId id) {
    RemoveIf([&](const Listener& listener) { return listener.id == id; });
}

void EventBase::Remove(Ref<Entity> owner) {
    RemoveIf([&](const Listener& listener) { return listener.kind == Kind::Owned && listener.owner == owner; });
}

void EventBase::RemoveAll() {
    RemoveIf([](const Listener& listener) { return listener.kind != Kind::Bound; });
}

bool EventBase::HasListeners() const {
    return std::ranges::any_of(listeners, [](const auto& listener) { return listener->IsAlive(); });
}

ListenerId EventBase::Insert(Kind kind, Ref<Entity> owner, Call call) {
    static int lastId = 0;
    // Entries whose owner or target has died are swept out on each insertion, so they do not pile
    // up.
    RemoveIf([](const Listener& listener) { return !listener.IsAlive(); });
    // Counting starts at 1, because 0 is ListenerId::None.
    const ListenerId id{++lastId};
    listeners.push_back(std::make_shared<Listener>(Listener{id, kind, owner, std::move(call)}));
    return id;
}

void EventBase::Dispatch(const void* arguments) const {
    // The copy keeps the callbacks alive even if a listener destroys the event, and a listener
    // added meanwhile waits for the next dispatch.
    const auto present = listeners;
    for (const auto& listener : present) {
        if (listener->IsAlive()) Guard("a listener", [&] { listener->call(arguments); });
    }
}

}  // namespace engine::detail
