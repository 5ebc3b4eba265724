// BlockPool: memory for the scene's objects and components, recycled by size.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace engine {

/// Every load frees a whole scene of small blocks of a few sizes and builds the next one from the
/// same sizes. The pool cuts blocks of each size (16-byte steps up to kLargest) from slabs of its
/// own and always hands out the lowest free one: freeing a scene is a bit per block, and the next
/// scene is laid out again in the order it is built, each size in one ascending run, which is the
/// order the scene walks it. Slabs are kept for the next scene, never returned. Not thread-safe:
/// a scene lives on one thread.
class BlockPool {
 public:
  static constexpr std::size_t kStep = 16;
  static constexpr std::size_t kLargest = 1024;
  static constexpr std::size_t kSlabBytes = std::size_t{64} * 1024;

  BlockPool() = default;
  ~BlockPool();
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;

  /// `bytes` rounded up to a multiple of kStep, aligned to kStep; larger blocks come from operator new.
  void* Allocate(std::size_t bytes);
  /// `bytes` as given to Allocate.
  void Free(void* p, std::size_t bytes) noexcept;
  std::size_t slabCount() const;

  /// The pool of the scene's objects and components. Where leaks are checked (sanitizer builds) it
  /// hands every block to operator new instead, so each object stays its own allocation to the checker.
  static void* AllocateShared(std::size_t bytes);
  static void FreeShared(void* p, std::size_t bytes) noexcept;
  /// The shared pool's slabs (0 where it hands blocks to operator new).
  static std::size_t SharedSlabCount();

 private:
  static constexpr std::size_t kClasses = kLargest / kStep + 1;
  static constexpr std::size_t kMaxBlocks = kSlabBytes / kStep;
  // Dividing by multiplying with a rounded-up reciprocal is exact here: its error (under one block
  // size, 2^10) times any offset in a slab (under 2^16) stays far below 2^kShift.
  static constexpr unsigned kShift = 48;
  // Lives at the start of its slab (slabs are aligned to their size), so a block finds it.
  struct Slab {
    std::uint32_t index;  // in its size's list
    std::uint32_t blockSize;
    std::uint32_t firstBlock;  // offset of block 0
    std::uint32_t freeCount;
    std::uint32_t firstWord;                          // no free block before this word of `free`
    std::uint64_t byBlockSize;                        // offset * byBlockSize >> kShift == offset / blockSize in a slab
    std::array<std::uint64_t, kMaxBlocks / 64> free;  // a set bit is a free block
  };
  static std::size_t ClassOf(std::size_t bytes) { return (bytes + kStep - 1) / kStep; }
  Slab* NewSlab(std::size_t cls);

  std::array<std::vector<Slab*>, kClasses> slabs_{};
  std::array<std::size_t, kClasses> firstWithRoom_{};  // no slab before it has a free block
};

/// An allocator over the shared pool, for std::allocate_shared and the scene's small vectors.
template <class T>
struct PoolAllocator {
  using value_type = T;
  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) noexcept {}  // NOLINT: rebinding

  T* allocate(std::size_t n) {
    if constexpr (alignof(T) > BlockPool::kStep) {
      return static_cast<T*>(::operator new (n * sizeof(T), std::align_val_t{alignof(T)}));
    } else {
      return static_cast<T*>(BlockPool::AllocateShared(n * sizeof(T)));
    }
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if constexpr (alignof(T) > BlockPool::kStep) {
      ::operator delete (p, std::align_val_t{alignof(T)});
    } else {
      BlockPool::FreeShared(p, n * sizeof(T));
    }
  }
  template <class U>
  friend bool operator==(const PoolAllocator&, const PoolAllocator<U>&) noexcept {
    return true;
  }
};

template <class T>
using PoolVector = std::vector<T, PoolAllocator<T>>;

}  // namespace engine
