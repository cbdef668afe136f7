// SPDX-License-Identifier: MIT
#include "engine/base/Object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <set>
#include <vector>

#include "engine/base/BlockPool.h"

namespace {

struct Probe : eng::Object {
    explicit Probe(int* deaths) : deaths_(deaths) {}
    ~Probe() override { ++*deaths_; }
    int* deaths_;
};

TEST(Object, RefHoldsAndReleases) {
    int deaths = 0;
    {
        eng::Ref<Probe> a = eng::make<Probe>(&deaths);
        eng::Ref<Probe> b = a;
        EXPECT_EQ(a->referenceCount(), 2u);
    }
    EXPECT_EQ(deaths, 1);
}

TEST(Object, AutoreleaseDefersUntilDrain) {
    int deaths = 0;
    // The new object's first reference passes to the pool, so the test must not release it as
    // well.
    auto* p = new Probe(&deaths);
    p->autorelease();
    EXPECT_EQ(deaths, 0);
    eng::ReleasePool::current().drain();
    EXPECT_EQ(deaths, 1);
}

// A destructor may autorelease more objects and even drain the pool itself; every object still
// goes exactly once, and a later drain finds nothing left.
struct Chain : eng::Object {
    Chain(int* deaths, int more, bool drains) : deaths_(deaths), more_(more), drains_(drains) {}
    ~Chain() override {
        ++*deaths_;
        // Each link starts the next with one fewer to go and the opposite drain setting, so links
        // that drain and links that do not alternate down the chain.
        if (more_ > 0) (new Chain(deaths_, more_ - 1, !drains_))->autorelease();
        if (drains_) eng::ReleasePool::current().drain();
    }
    int* deaths_;
    int more_;
    bool drains_;
};

TEST(Object, ObjectsAutoreleasedOrDrainedFromADestructorAllGoInTheSameDrain) {
    int deaths = 0;
    // Each start makes five objects, with 4, 3, 2, 1 and 0 more to go, so three starts make 15.
    // Only the middle one begins with a draining link.
    for (int i = 0; i < 3; ++i) (new Chain(&deaths, 4, i == 1))->autorelease();
    eng::ReleasePool::current().drain();
    EXPECT_EQ(deaths, 15);
    EXPECT_EQ(eng::ReleasePool::current().size(), 0u);
    eng::ReleasePool::current().drain();
    EXPECT_EQ(deaths, 15);
}

TEST(BlockPool, AGivenBlockIsTakenAgainForAnySizeOfItsStep) {
    eng::BlockPool pool;
    void* first = pool.take(40);
    std::memset(first, 0xAB, 40);
    // Counted as a baseline, because a take may leave other blocks idle too; only the change of
    // one matters.
    const std::size_t idle = pool.idleBlocks();
    pool.give(first, 40);
    EXPECT_EQ(pool.idleBlocks(), idle + 1);
    EXPECT_EQ(pool.take(34), first) << "33 to 40 bytes share a step";
    pool.give(first, 34);
    void* other = pool.take(41);
    EXPECT_NE(other, first) << "the next step has blocks of its own";
    pool.give(other, 41);
}

TEST(BlockPool, KeepsWhatWasOnceOutForTheNextAndNothingLarge) {
    eng::BlockPool pool;
    std::set<void*> out;
    // All 150 are out at the same time, so the set reaches 150 only if no block was handed out
    // twice.
    for (int i = 0; i < 150; ++i) out.insert(pool.take(100));
    EXPECT_EQ(out.size(), 150u);
    for (void* block : out) pool.give(block, 100);
    const std::size_t idle = pool.idleBlocks();
    EXPECT_GE(idle, 150u);
    std::set<void*> again;
    for (int i = 0; i < 150; ++i) again.insert(pool.take(100));
    EXPECT_EQ(again, out) << "the same blocks, none new";
    for (void* block : again) pool.give(block, 100);
    pool.give(pool.take(eng::BlockPool::kLargestKept + 1), eng::BlockPool::kLargestKept + 1);
    EXPECT_EQ(pool.idleBlocks(), idle) << "a large block goes back to the heap";
    EXPECT_EQ(eng::BlockPool::roundedSize(1), 8u);
    EXPECT_EQ(eng::BlockPool::roundedSize(41), 48u);
    EXPECT_EQ(eng::BlockPool::roundedSize(512), 512u);
    EXPECT_EQ(eng::BlockPool::roundedSize(513), 513u);
}

// Stepping by 37 through 100 places visits each exactly once, since the two share no factor: 0,
// 37, 74, 11 and so on. No block is given back twice, and the order is far from sorted.
TEST(BlockPool, BlocksDroppedTogetherAreTakenAgainLowestAddressFirst) {
    eng::BlockPool pool;
    std::vector<void*> out;
    for (int i = 0; i < 100; ++i) out.push_back(pool.take(64));
    // Given back in a scrambled order, all at once, as a scene torn down gives them.
    for (std::size_t i = 0; i < out.size(); ++i) pool.give(out[(i * 37) % out.size()], 64);
    std::vector<void*> again;
    for (int i = 0; i < 100; ++i) again.push_back(pool.take(64));
    EXPECT_TRUE(std::is_sorted(again.begin(), again.end(), std::less<>()));
    // A few given back take the newest first: still warm.
    pool.give(again[10], 64);
    pool.give(again[90], 64);
    EXPECT_EQ(pool.take(64), again[90]);
    // Block 90 was taken again just above, but block 10 is still idle in the pool, and giving it a
    // second time would put it there twice.
    for (void* block : again)
        if (block != again[10]) pool.give(block, 64);
}

TEST(BlockPool, BlocksAreAlignedForAnyObjectAndApart) {
    eng::BlockPool pool;
    // One set serves all the sizes, and nothing is given back until the end, so an address shared
    // between two steps would show up as well.
    std::set<std::uintptr_t> at;
    std::vector<std::pair<void*, std::size_t>> out;
    for (std::size_t bytes : {1u, 16u, 24u, 100u, 512u}) {
        for (int i = 0; i < 70; ++i) {
            void* block = pool.take(bytes);
            out.emplace_back(block, bytes);
            const auto address = reinterpret_cast<std::uintptr_t>(block);
            EXPECT_EQ(address % alignof(std::max_align_t), 0u) << bytes;
            EXPECT_TRUE(at.insert(address).second) << "each block once";
        }
    }
    for (const auto& [block, bytes] : out) pool.give(block, bytes);
}

}  // namespace
