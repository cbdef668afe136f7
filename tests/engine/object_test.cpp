#include "engine/base/Object.h"

#include <gtest/gtest.h>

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

}  // namespace
