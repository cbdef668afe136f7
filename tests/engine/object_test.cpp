#include "engine/base/Object.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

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
        if (more_ > 0) (new Chain(deaths_, more_ - 1, !drains_))->autorelease();
        if (drains_) eng::ReleasePool::current().drain();
    }
    int* deaths_;
    int more_;
    bool drains_;
};

TEST(Object, ObjectsAutoreleasedOrDrainedFromADestructorAllGoInTheSameDrain) {
    int deaths = 0;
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
    std::memset(first, 0xAB, 48);  // the whole step is the block's
    pool.give(first, 40);
    EXPECT_EQ(pool.idleBlocks(), 1u);
    EXPECT_EQ(pool.take(33), first) << "33 to 48 bytes share a step";
    EXPECT_EQ(pool.idleBlocks(), 0u);
    pool.give(first, 33);
    void* other = pool.take(49);
    EXPECT_NE(other, first) << "the next step has blocks of its own";
    pool.give(other, 49);
    EXPECT_EQ(pool.idleBlocks(), 2u);
}

TEST(BlockPool, KeepsAsManyBlocksAsWereEverOutAtOnceAndNothingLarge) {
    eng::BlockPool pool;
    std::set<void*> out;
    for (int i = 0; i < 50; ++i) out.insert(pool.take(100));
    EXPECT_EQ(out.size(), 50u);
    for (void* block : out) pool.give(block, 100);
    std::set<void*> again;
    for (int i = 0; i < 50; ++i) again.insert(pool.take(100));
    EXPECT_EQ(again, out) << "the same fifty blocks, none new";
    for (void* block : again) pool.give(block, 100);
    pool.give(pool.take(eng::BlockPool::kLargestKept + 1), eng::BlockPool::kLargestKept + 1);
    EXPECT_EQ(pool.idleBlocks(), 50u) << "a large block goes back to the heap";
    EXPECT_EQ(eng::BlockPool::roundedSize(1), 16u);
    EXPECT_EQ(eng::BlockPool::roundedSize(512), 512u);
    EXPECT_EQ(eng::BlockPool::roundedSize(513), 513u);
}

}  // namespace
