/*
 * Serves small requests from aligned slabs, kept in one list per size class, and passes larger
 * ones to operator new. A bitmap in each slab's header marks its free blocks: Allocate clears a
 * bit and Free sets it again. Two hints, the first slab and the first bitmap word that may have
 * room, let searches skip full stretches. Free must get the size given to Allocate, because that
 * size picks the path.
 */
#include "engine/core/block_pool.hpp"

#include <bit>

namespace engine {

BlockPool::~BlockPool() {
  for (auto& list : slabs_)
    for (Slab* s : list) ::operator delete (s, std::align_val_t{kSlabBytes});
}

std::size_t BlockPool::slabCount() const {
  std::size_t n = 0;
  for (const auto& list : slabs_) n += list.size();
  return n;
}

BlockPool::Slab* BlockPool::NewSlab(std::size_t cls) {
  auto* s = static_cast<Slab*>(::operator new (kSlabBytes, std::align_val_t{kSlabBytes}));
  const std::size_t size = cls * kStep;
  // Rounds the header up to a whole step: with a step of 16, a 100-byte header would put the first
  // block at 112.
  const std::size_t first = (sizeof(Slab) + kStep - 1) / kStep * kStep;
  const std::size_t count = (kSlabBytes - first) / size;
  s->index = static_cast<std::uint32_t>(slabs_[cls].size());
  s->blockSize = static_cast<std::uint32_t>(size);
  s->firstBlock = static_cast<std::uint32_t>(first);
  s->freeCount = static_cast<std::uint32_t>(count);
  s->firstWord = 0;
  // Rounded-up reciprocal that lets Free divide by multiplying and shifting. With size 48 and a
  // shift of 32 it would be 89478486, and offset 96 gives block 2.
  s->byBlockSize = ((std::uint64_t{1} << kShift) + size - 1) / size;
  s->free.fill(0);
  for (std::size_t i = 0; i < count; ++i) s->free[i / 64] |= std::uint64_t{1} << (i % 64);
  slabs_[cls].push_back(s);
  return s;
}

void* BlockPool::Allocate(std::size_t bytes) {
  if (bytes == 0) bytes = 1;
  if (bytes > kLargest) return ::operator new(bytes);
  const std::size_t cls = ClassOf(bytes);
  auto& list = slabs_[cls];
  std::size_t& at = firstWithRoom_[cls];
  while (at < list.size() && list[at]->freeCount == 0) ++at;
  // When all slabs are full the hint equals the list size, which is the index the new slab gets.
  Slab* s = at < list.size() ? list[at] : NewSlab(cls);
  // The search below needs no bound, as a nonzero freeCount means a set bit exists at or after
  // this word.
  std::size_t w = s->firstWord;
  while (s->free[w] == 0) ++w;
  const auto bit = static_cast<std::size_t>(std::countr_zero(s->free[w]));
  s->free[w] &= s->free[w] - 1;
  s->firstWord = static_cast<std::uint32_t>(w);
  --s->freeCount;
  return reinterpret_cast<char*>(s) + s->firstBlock + (w * 64 + bit) * s->blockSize;
}

void BlockPool::Free(void* p, std::size_t bytes) noexcept {
  if (!p) return;
  if (bytes == 0) bytes = 1;
  if (bytes > kLargest) {
    ::operator delete(p);
    return;
  }
  const auto addr = reinterpret_cast<std::uintptr_t>(p);
  // Slabs are aligned to their own size, so clearing the low address bits gives the header.
  auto* s = reinterpret_cast<Slab*>(addr & ~(std::uintptr_t{kSlabBytes} - 1));
  const std::uint64_t offset = addr - reinterpret_cast<std::uintptr_t>(s) - s->firstBlock;
  const auto i = static_cast<std::size_t>((offset * s->byBlockSize) >> kShift);
  s->free[i / 64] |= std::uint64_t{1} << (i % 64);
  ++s->freeCount;
  if (i / 64 < s->firstWord) s->firstWord = static_cast<std::uint32_t>(i / 64);
  std::size_t& at = firstWithRoom_[s->blockSize / kStep];
  if (s->index < at) at = s->index;
}

#if defined(GRIDLIGHT_LEAK_CHECKED)
void* BlockPool::AllocateShared(std::size_t bytes) { return ::operator new(bytes); }
void BlockPool::FreeShared(void* p, std::size_t) noexcept { ::operator delete(p); }
std::size_t BlockPool::SharedSlabCount() { return 0; }
#else
namespace {
// Never destroyed: a handle may give its block back after static destruction has begun.
BlockPool& Shared() {
  static BlockPool* pool = new BlockPool;
  return *pool;
}
}  // namespace
void* BlockPool::AllocateShared(std::size_t bytes) { return Shared().Allocate(bytes); }
void BlockPool::FreeShared(void* p, std::size_t bytes) noexcept { Shared().Free(p, bytes); }
std::size_t BlockPool::SharedSlabCount() { return Shared().slabCount(); }
#endif

}  // namespace engine
