// SPDX-License-Identifier: MIT
#pragma once
// A standard allocator on the shared BlockPool, for the small lists the engine's objects make and
// drop as often as the objects themselves (a node's actions): their room comes back from the pool.
// Sanitised builds take it from the heap, where every misuse is caught.

#include <cstddef>

#include "engine/base/BlockPool.h"

namespace eng {

template <class T>
class PoolAllocator {
  public:
    using value_type = T;

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) {}  // NOLINT: converting, as allocators are

    T* allocate(std::size_t count) { return static_cast<T*>(takeSharedBlock(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) { giveSharedBlock(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const {
        return true;
    }
};

}  // namespace eng
