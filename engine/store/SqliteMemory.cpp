// SPDX-License-Identifier: MIT
#include "engine/store/SqliteMemory.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

// GCC names AddressSanitizer with a macro; clang (the fuzz build) only through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define SQLITE_HEAP_ONLY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SQLITE_HEAP_ONLY 1
#endif
#endif

namespace eng {
namespace {

// Each block starts with a header holding its usable size, so that SQLite can ask for it; the
// header keeps the block 16-byte aligned, more than the 8 SQLite needs.
constexpr int kHeader = 16;
constexpr int kStep = 16;
// Larger blocks (the page cache's pages among them) are rare and go to the heap as they are.
constexpr int kLargestKept = 1024;
constexpr int kClasses = kLargestKept / kStep;

int roundUp(int bytes) {
    return bytes <= kLargestKept ? (bytes + kStep - 1) / kStep * kStep : bytes;
}

struct Recycler {
    // SQLite may be used from any thread (a test's, a tool's): the lists are shared.
    std::mutex lock;
    std::array<std::vector<void*>, kClasses> idle;
};

Recycler& recycler() {
    // Never destroyed: SQLite may free blocks while statics are being torn down.
    static auto* r = new Recycler;
    return *r;
}

int& sizeOf(void* block) {
    return *reinterpret_cast<int*>(static_cast<char*>(block) - kHeader);
}

void* allocate(int bytes) {
    if (bytes <= 0) return nullptr;
    const int size = roundUp(bytes);
    if (size <= kLargestKept) {
        Recycler& r = recycler();
        const std::lock_guard guard(r.lock);
        std::vector<void*>& idle = r.idle[size / kStep - 1];
        if (!idle.empty()) {
            void* block = idle.back();
            idle.pop_back();
            return block;
        }
    }
    char* raw = static_cast<char*>(std::malloc(static_cast<std::size_t>(size) + kHeader));
    if (!raw) return nullptr;
    void* block = raw + kHeader;
    sizeOf(block) = size;
    return block;
}

void release(void* block) {
    if (!block) return;
    const int size = sizeOf(block);
    if (size <= kLargestKept) {
        Recycler& r = recycler();
        const std::lock_guard guard(r.lock);
        r.idle[size / kStep - 1].push_back(block);
        return;
    }
    std::free(static_cast<char*>(block) - kHeader);
}

int usableSize(void* block) {
    return block ? sizeOf(block) : 0;
}

void* resize(void* block, int bytes) {
    if (!block) return allocate(bytes);
    if (roundUp(bytes) == sizeOf(block)) return block;
    void* bigger = allocate(bytes);
    if (!bigger) return nullptr;  // SQLite keeps the old block on failure
    std::memcpy(bigger, block, static_cast<std::size_t>(std::min(sizeOf(block), bytes)));
    release(block);
    return bigger;
}

int start(void*) {
    return SQLITE_OK;
}

void finish(void*) {}

}  // namespace

const sqlite3_mem_methods& sqliteRecyclingMemory() {
    static const sqlite3_mem_methods methods{allocate, release, resize, usableSize,
                                             roundUp,  start,   finish, nullptr};
    return methods;
}

bool recycleSqliteMemory() {
#ifdef SQLITE_HEAP_ONLY
    return false;
#else
    return sqlite3_config(SQLITE_CONFIG_MALLOC, &sqliteRecyclingMemory()) == SQLITE_OK;
#endif
}

}  // namespace eng
