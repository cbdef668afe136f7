// SPDX-License-Identifier: MIT
#include "engine/base/BlockPool.h"

#include <algorithm>
#include <functional>
#include <new>

// GCC names AddressSanitizer with a macro; clang (the fuzz build) only through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_HEAP_ONLY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_HEAP_ONLY 1
#endif
#endif

namespace eng {

namespace {

std::size_t sizeIndex(std::size_t bytes) {
    // Sizes 1 to 8 share index 0, 9 to 16 index 1, and 505 to 512 index 63, the last of idle_.
    // Zero is caught first because bytes - 1 would wrap round.
    return bytes == 0 ? 0 : (bytes - 1) / BlockPool::kStep;
}

}  // namespace

BlockPool& BlockPool::shared() {
    // Never destroyed: objects held by other statics may still be freed after main returns.
    static auto* pool = new BlockPool;
    return *pool;
}

BlockPool::~BlockPool() {
    for (Idle& idle : idle_)
        for (void* block : idle.blocks) ::operator delete(block);
}

void* BlockPool::take(std::size_t bytes) {
    if (bytes > kLargestKept) return ::operator new(bytes);
    Idle& idle = idle_[sizeIndex(bytes)];
    // Allocates the full rounded size, since a later request of the same list may get this block:
    // 20 bytes give index 2 and a block of 24.
    if (idle.blocks.empty()) return ::operator new((sizeIndex(bytes) + 1) * kStep);
    idle.givenInARow = 0;
    if (idle.sortDue) {
        // Highest first, so the back is the lowest address.
        std::sort(idle.blocks.begin(), idle.blocks.end(), std::greater<>());
        idle.sortDue = false;
    }
    void* block = idle.blocks.back();
    idle.blocks.pop_back();
    return block;
}

void BlockPool::give(void* block, std::size_t bytes) {
    if (!block) return;
    if (bytes > kLargestKept) {
        ::operator delete(block);
        return;
    }
    Idle& idle = idle_[sizeIndex(bytes)];
    idle.blocks.push_back(block);
    // Frees only set the flag; the sort waits for the next take that finds a block, so a long
    // burst pays for one sort.
    if (++idle.givenInARow == kGivenInARowToSort) idle.sortDue = true;
}

std::size_t BlockPool::idleBlocks() const {
    std::size_t count = 0;
    for (const Idle& idle : idle_) count += idle.blocks.size();
    return count;
}

void* takeSharedBlock(std::size_t bytes) {
#if defined(ENGINE_HEAP_ONLY)
    return ::operator new(bytes);
#else
    return BlockPool::shared().take(bytes);
#endif
}

void giveSharedBlock(void* block, std::size_t bytes) {
#if defined(ENGINE_HEAP_ONLY)
    (void)bytes;
    ::operator delete(block);
#else
    BlockPool::shared().give(block, bytes);
#endif
}

std::size_t sharedBlockRoom(std::size_t bytes) {
#if defined(ENGINE_HEAP_ONLY)
    return bytes;
#else
    return BlockPool::roundedSize(bytes);
#endif
}

}  // namespace eng
