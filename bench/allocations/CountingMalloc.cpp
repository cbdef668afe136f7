// SPDX-License-Identifier: MIT
#include "bench/allocations/CountingMalloc.h"

#include <atomic>
#include <cstddef>

// glibc's own entry points, under the public names replaced here.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);
}

namespace {

// Constant-initialised, so allocations made by other files' static initialisers are counted too.
std::atomic<std::uint64_t> allocationsMade{0};

void counted() {
    // Relaxed order is enough: the number stands alone and guards no other data.
    allocationsMade.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

namespace allocations {

std::uint64_t count() {
    return allocationsMade.load(std::memory_order_relaxed);
}

}  // namespace allocations

extern "C" {

void* malloc(std::size_t size) {
    counted();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    counted();
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) {
    counted();
    return __libc_realloc(block, size);
}

void* memalign(std::size_t alignment, std::size_t size) {
    counted();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    counted();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    counted();
    void* block = __libc_memalign(alignment, size);
    // The error is the return value here, and *out keeps its old value.
    if (!block) return 12;  // ENOMEM
    *out = block;
    return 0;
}

void free(void* block) {
    __libc_free(block);
}

}  // extern "C"
