#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

namespace engine {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZOLVANE_ADDRESS_SANITIZER
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(ZOLVANE_ADDRESS_SANITIZER)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif

/// Small blocks kept for reuse once freed, a stack for each size rounded up to 16 bytes.
///
/// Tweens and sequences start and end by the hundred in one frame of a battle. The general heap keeps only a few freed
/// blocks of each size at hand, so such a burst went down its slow paths both ways. A freed block is never given back:
/// a stack holds as many as were ever in use at once. Each thread has its own stacks, and a block joins those of the
/// thread that frees it: what one thread makes and another frees would pile up on the second, and the stacks of a
/// thread that ends are lost. So only what is made and freed on one lasting thread comes from here, as tweens and
/// sequences are on the game's. Under the address sanitizer every block comes from the heap, so that a use after
/// freeing is still caught.
class BlockPool {
public:
    static constexpr std::size_t kLargest = kSanitized ? 0 : 2048;

    static void* Take(std::size_t size) {
        if (size > kLargest) return ::operator new(size);
        Stack& stack = stacks[ListOf(size)];
        if (stack.count == 0) return Fresh(size);
        return stack.blocks[--stack.count];
    }

    /// `size` is the one the block was taken with.
    static void Give(void* memory, std::size_t size) noexcept {
        if (size > kLargest) return ::operator delete(memory, size);
        Stack& stack = stacks[ListOf(size)];
        if (stack.count == stack.capacity && !Grow(stack)) {
            return ::operator delete(memory, Rounded(size));
        }
        stack.blocks[stack.count++] = memory;
    }

private:
    static constexpr std::size_t kStep = 16;
    static_assert(kStep >= sizeof(void*) && kStep <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

    /// The free blocks of one size, most recently freed last. Kept apart from the blocks, so that taking one reads
    /// nothing of it; and trivially destroyed, as blocks are still given back once the thread's own objects are gone.
    struct Stack {
        void** blocks;
        std::size_t count;
        std::size_t capacity;
    };

    static void* Fresh(std::size_t size) { return ::operator new(Rounded(size)); }

    /// False if there is no memory for more.
    static bool Grow(Stack& stack) noexcept {
        const std::size_t capacity = stack.capacity == 0 ? 64 : 2 * stack.capacity;
        void* const grown = ::operator new(capacity * sizeof(void*), std::nothrow);
        if (!grown) return false;
        if (stack.count > 0) std::memcpy(grown, stack.blocks, stack.count * sizeof(void*));
        ::operator delete(stack.blocks);
        stack.blocks = static_cast<void**>(grown);
        stack.capacity = capacity;
        return true;
    }

    static constexpr std::size_t ListOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kStep; }
    static constexpr std::size_t Rounded(std::size_t size) { return (ListOf(size) + 1) * kStep; }

    static inline thread_local std::array<Stack, kLargest / kStep + 1> stacks{};
};

/// Gives a standard container or std::allocate_shared its memory from the BlockPool.
template <class T>
struct PoolAllocator {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    using value_type = T;

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>& /*other*/) {}

    T* allocate(std::size_t count) { return static_cast<T*>(BlockPool::Take(count * sizeof(T))); }
    void deallocate(T* memory, std::size_t count) noexcept { BlockPool::Give(memory, count * sizeof(T)); }

    friend bool operator==(const PoolAllocator&, const PoolAllocator&) { return true; }
};

}  // namespace engine
