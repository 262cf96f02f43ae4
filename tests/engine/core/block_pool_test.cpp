#include "engine/core/block_pool.h"

#include <gmock/gmock.h>

#include <set>
#include <vector>

namespace engine {
namespace {

// Every block freed is given again before the heap is asked for more, however many were in use at once, and only for
// its own size.
TEST(BlockPool, GivesBackEveryFreedBlockOfASizeAndNoOther) {
    if constexpr (kSanitized) GTEST_SKIP() << "every block comes from the heap under the address sanitizer";
    constexpr std::size_t kSize = 200;
    constexpr int kBlocks = 1000;
    std::vector<void*> taken;
    for (int block = 0; block < kBlocks; ++block) taken.push_back(BlockPool::Take(kSize));
    const std::set<void*> first(taken.begin(), taken.end());
    for (void* block : taken) BlockPool::Give(block, kSize);

    void* const other = BlockPool::Take(kSize + 16);
    EXPECT_FALSE(first.contains(other));
    BlockPool::Give(other, kSize + 16);
    // The last freed comes first, for any size that rounds up to the same.
    EXPECT_EQ(BlockPool::Take(kSize - 4), taken.back());
    std::set<void*> again{taken.back()};
    for (int block = 1; block < kBlocks; ++block) again.insert(BlockPool::Take(kSize));
    EXPECT_EQ(again, first);
    for (void* block : again) BlockPool::Give(block, kSize);
}

}  // namespace
}  // namespace engine
