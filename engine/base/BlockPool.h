// SPDX-License-Identifier: MIT
#pragma once
// Recycled memory for the engine's many small, short-lived objects (actions, nodes, sprite
// frames, listeners): a freed block goes on the list of its size and the next object of that size
// takes it, so frames that make and drop objects as the frames before them did ask the heap for
// nothing. Blocks are never handed back to the heap: what a pool keeps is the most that were ever
// alive at once. Not for threads: the engine's objects live on the main thread.

#include <array>
#include <cstddef>
#include <vector>

namespace eng {

class BlockPool {
  public:
    /// Blocks are kept in sizes of this step; larger requests go to the heap as they are. Each
    /// block is one heap allocation of its rounded size, which lands in the heap chunk the exact
    /// size would have had: the pool costs no memory over the heap's own.
    static constexpr std::size_t kStep = 8;
    /// When this many blocks of a size came back in a row (a scene or a burst dropped at once),
    /// the list is put in order of address before the next take: what is made again lies side by
    /// side, lowest first, as the heap would have made it, not scattered in the order it went.
    static constexpr std::size_t kGivenInARowToSort = 64;
    static constexpr std::size_t kLargestKept = 512;

    /// The shared pool behind engine objects.
    static BlockPool& shared();

    BlockPool() = default;
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;
    ~BlockPool();

    /// A block of at least `bytes`, aligned for any object.
    void* take(std::size_t bytes);
    /// Takes back a block from `take` of the same `bytes`.
    void give(void* block, std::size_t bytes);
    /// The size of block that `take(bytes)` hands out; `bytes` itself above kLargestKept.
    static std::size_t roundedSize(std::size_t bytes) {
        return bytes > kLargestKept || bytes == 0 ? bytes : (bytes + kStep - 1) / kStep * kStep;
    }
    /// Blocks waiting to be taken again.
    std::size_t idleBlocks() const;

  private:
    static constexpr std::size_t kSizes = kLargestKept / kStep;
    struct Idle {
        std::vector<void*> blocks;
        std::size_t givenInARow = 0;
        bool sortDue = false;
    };
    std::array<Idle, kSizes> idle_;
};

/// A block from the shared pool; in sanitised builds straight from the heap, where every use
/// after free is caught.
void* takeSharedBlock(std::size_t bytes);
/// Gives back a block from `takeSharedBlock` of the same `bytes`.
void giveSharedBlock(void* block, std::size_t bytes);
/// The bytes a block from `takeSharedBlock(bytes)` really has room for.
std::size_t sharedBlockRoom(std::size_t bytes);

}  // namespace eng
