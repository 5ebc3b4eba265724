#include "engine/core/block_pool.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

using namespace engine;

namespace {

bool Aligned(const void* p) { return reinterpret_cast<std::uintptr_t>(p) % BlockPool::kStep == 0; }

}  // namespace

// A freed block serves the next request of its size step, and only of its step.
TEST(BlockPool, FreedBlocksServeTheirSizeStepAgain) {
  BlockPool pool;
  void* a = pool.Allocate(40);
  void* b = pool.Allocate(40);
  EXPECT_NE(a, b);
  pool.Free(a, 40);
  EXPECT_NE(pool.Allocate(64), a);  // another step
  EXPECT_EQ(pool.Allocate(33), a);  // 33 and 40 share the 48-byte step
  pool.Free(b, 40);
  void* big = pool.Allocate(BlockPool::kLargest + 1);  // past the largest step: operator new
  std::memset(big, 1, BlockPool::kLargest + 1);
  pool.Free(big, BlockPool::kLargest + 1);
  EXPECT_EQ(pool.Allocate(48), b);
}

// Whatever order blocks are freed in, the next ones come lowest address first: a scene built
// again lies in memory in the order it is built.
TEST(BlockPool, FreedBlocksComeBackLowestFirst) {
  for (std::size_t size :
       {std::size_t{16}, std::size_t{48}, std::size_t{96}, std::size_t{208}, std::size_t{720}, BlockPool::kLargest}) {
    BlockPool pool;
    std::vector<void*> blocks;
    for (int i = 0; i < 600; ++i) blocks.push_back(pool.Allocate(size));  // more than one slab for most
    for (std::size_t i = 0; i < blocks.size(); ++i) pool.Free(blocks[(i * 7) % blocks.size()], size);
    std::vector<void*> again;
    for (std::size_t i = 0; i < blocks.size(); ++i) again.push_back(pool.Allocate(size));
    EXPECT_EQ(again, blocks) << size;
  }
}

// Blocks never overlap across slabs, and a scene's worth freed and made again needs no new slab.
TEST(BlockPool, BlocksAreDistinctAndASecondRoundReusesTheSlabs) {
  BlockPool pool;
  constexpr std::size_t kSizes[] = {24, 200, 16, 1024};
  std::vector<std::pair<unsigned char*, std::size_t>> blocks;
  for (int i = 0; i < 3000; ++i) {
    const std::size_t size = kSizes[i % 4];
    auto* p = static_cast<unsigned char*>(pool.Allocate(size));
    ASSERT_TRUE(Aligned(p));
    std::memset(p, i % 251, size);
    blocks.emplace_back(p, size);
  }
  for (std::size_t i = 0; i < blocks.size(); ++i)
    for (std::size_t k = 0; k < blocks[i].second; ++k) ASSERT_EQ(blocks[i].first[k], i % 251) << i;
  const std::size_t slabs = pool.slabCount();
  EXPECT_GT(slabs, 1u);
  for (auto [p, size] : blocks) pool.Free(p, size);
  for (auto [p, size] : blocks) (void)p, pool.Allocate(size);
  EXPECT_EQ(pool.slabCount(), slabs);
}
