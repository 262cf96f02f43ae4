#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
[[noreturn]] void ThrowEmptyShared();
}

/// Shared ownership of a data asset or of a record with an identity. Like a Ref, it throws when used empty.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    Shared(std::shared_ptr<T> pointer) : pointer(std::move(pointer)) {}
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Shared(const Shared<Derived>& other) : pointer(other.Pointer()) {}

    T* operator->() const {
        if (!pointer) detail::ThrowEmptyShared();
        return pointer.get();
    }
    T& operator*() const { return *operator->(); }
    /// The target, or null. Not to be kept beyond the current call.
    T* Get() const { return pointer.get(); }
    const std::shared_ptr<T>& Pointer() const { return pointer; }

    /// The same target as a more specific kind; empty when it is of another.
    template <class Derived>
    Shared<Derived> As() const {
        return std::dynamic_pointer_cast<Derived>(pointer);
    }

    explicit operator bool() const { return pointer != nullptr; }
    friend bool operator==(const Shared& a, const Shared& b) { return a.Get() == b.Get(); }

private:
    std::shared_ptr<T> pointer;
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
    return std::shared_ptr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace engine
