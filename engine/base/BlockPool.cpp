#include "engine/base/BlockPool.h"

#include <new>

namespace eng {

namespace {

std::size_t sizeIndex(std::size_t bytes) {
    return bytes == 0 ? 0 : (bytes - 1) / BlockPool::kStep;
}

}  // namespace

BlockPool& BlockPool::shared() {
    // Never destroyed: objects held by other statics may still be freed after main returns.
    static auto* pool = new BlockPool;
    return *pool;
}

BlockPool::~BlockPool() {
    for (std::vector<void*>& blocks : idle_)
        for (void* block : blocks) ::operator delete(block);
}

void* BlockPool::take(std::size_t bytes) {
    if (bytes > kLargestKept) return ::operator new(bytes);
    std::vector<void*>& blocks = idle_[sizeIndex(bytes)];
    if (blocks.empty()) return ::operator new((sizeIndex(bytes) + 1) * kStep);
    void* block = blocks.back();
    blocks.pop_back();
    return block;
}

void BlockPool::give(void* block, std::size_t bytes) {
    if (!block) return;
    if (bytes > kLargestKept) {
        ::operator delete(block);
        return;
    }
    idle_[sizeIndex(bytes)].push_back(block);
}

std::size_t BlockPool::idleBlocks() const {
    std::size_t count = 0;
    for (const std::vector<void*>& blocks : idle_) count += blocks.size();
    return count;
}

void* takeSharedBlock(std::size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
    return ::operator new(bytes);
#else
    return BlockPool::shared().take(bytes);
#endif
}

void giveSharedBlock(void* block, std::size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
    (void)bytes;
    ::operator delete(block);
#else
    BlockPool::shared().give(block, bytes);
#endif
}

std::size_t sharedBlockRoom(std::size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
    return bytes;
#else
    return BlockPool::roundedSize(bytes);
#endif
}

}  // namespace eng
