#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {

class Entity;

namespace detail {

struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    std::uint64_t Key() const { return std::uint64_t{generation} << 32 | slot; }
    bool operator==(const Handle&) const = default;
};

struct Slot {
    Entity* entity = nullptr;
    std::uint32_t generation = 0;
    /// For an object, whether it is active itself: kept here too, so that a walk down the tree passes over idle
    /// children without reading them.
    bool active = false;
};

/// Slot 0 is never given out, so the empty handle needs no test of its own.
extern Slot* slots;
/// True while a tree is being cloned; read inline, as references are copied far more often than trees are cloned.
extern bool cloning;
/// The handle reserved for the clone of `original`, or `original` when it is outside the tree being cloned.
Handle InClone(Handle original);

/// What every Ref shares, kept out of the template so that it is compiled once.
class RefBase {
public:
    explicit operator bool() const { return Find() != nullptr; }
    /// Two references are equal when they lead to the same thing, or both to nothing.
    friend bool operator==(const RefBase& a, const RefBase& b) { return a.Find() == b.Find(); }
    friend bool operator==(const RefBase& a, const Entity* b) { return a.Find() == b; }
    /// Stays the same after the target is gone, and is never used again: fit for a map's key.
    std::uint64_t Key() const { return handle.Key(); }
    /// What a look at this reference reads first, for a walk that asks the memory for it ahead of the look.
    const void* LookupAddress() const { return &slots[handle.slot]; }

protected:
    RefBase() = default;
    explicit RefBase(const Entity* entity);
    /// While a tree is being cloned, a copy of a reference into that tree leads into the clone.
    RefBase(const RefBase& other);
    RefBase& operator=(const RefBase& other) = default;

    Entity* Find() const {
        const Slot& slot = slots[handle.slot];
        return slot.generation == handle.generation ? slot.entity : nullptr;
    }
    Entity* FindActive() const {
        const Slot& slot = slots[handle.slot];
        return slot.generation == handle.generation && slot.active ? slot.entity : nullptr;
    }
    // Inline, as nearly every use of an object or component goes through it.
    Entity* Require() const {
        if (Entity* entity = Find()) return entity;
        Fail();
    }

private:
    [[noreturn]] void Fail() const;

    Handle handle;
};

/// True while the components of a tree are being copied for a clone.
inline bool IsCloning() {
    return cloning;
}

}  // namespace detail

/// What a Ref can lead to: an object or a component.
class Entity {
public:
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    /// A number that no other entity of this process has; tween ids are built from it.
    int InstanceId() const { return instanceId; }
    bool IsDestroyed() const { return destroyed; }

protected:
    Entity();
    Entity(const Entity& original);
    /// The entry of the table that leads to this entity.
    detail::Slot& OwnSlot() const { return detail::slots[handle.slot]; }
    /// Empties every Ref to this entity, ahead of its memory being freed.
    void Retire();

private:
    friend class detail::RefBase;
    friend class CloneTable;
    friend class Lifecycle;

    detail::Handle handle;
    int instanceId;
    bool destroyed = false;
};

namespace detail {

inline RefBase::RefBase(const Entity* entity) : handle(entity ? entity->handle : Handle{}) {}
inline RefBase::RefBase(const RefBase& other) : handle(cloning ? InClone(other.handle) : other.handle) {}

}  // namespace detail

/// A weak handle to an object or component. It tests false once its target is destroyed, and throws when used then.
/// `T` need only be declared where a Ref is stored, copied or tested.
template <class T>
class Ref : public detail::RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(target) {}
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : RefBase(other) {}

    T* operator->() const { return static_cast<T*>(Require()); }
    T& operator*() const { return *static_cast<T*>(Require()); }
    /// The target, or null. Not to be kept beyond the current call.
    T* Get() const { return static_cast<T*>(Find()); }
    /// For an object: the target if it is active itself, else null.
    T* GetIfActive() const { return static_cast<T*>(FindActive()); }

    /// The same target as a more specific kind; empty when it is of another.
    template <class Derived>
    Ref<Derived> As() const {
        return dynamic_cast<Derived*>(Get());
    }
};

/// Wraps a callback so that it does nothing once `owner` is destroyed, which makes capturing `this` safe:
/// `Weak(this, [this](bool watched) { ... })`.
template <class Callback>
auto Weak(Ref<Entity> owner, Callback callback) {
    return [owner, callback = std::move(callback)]<class... Args>(Args&&... args) mutable -> void
               requires std::invocable<Callback&, Args...>
    {
        if (owner) callback(std::forward<Args>(args)...);
    };
}

/// The handles reserved for a clone. While one exists, copied entities take theirs from it and copied Refs look
/// themselves up in it.
class CloneTable {
public:
    CloneTable();
    CloneTable(const CloneTable&) = delete;
    ~CloneTable();
    void Reserve(const Entity& original);
};

}  // namespace engine
