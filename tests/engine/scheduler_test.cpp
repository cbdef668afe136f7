// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/sched/FrameTick.h"
#include "engine/sched/Scheduler.h"
#include "tests/engine/CoreWorld.h"

namespace {

using namespace eng;

class Timers : public CoreWorld {};

/// Writes down each per-frame update it gets.
class Ticker : public Node {
  public:
    // The log is borrowed, not owned, so it must live as long as updates can reach this node.
    // Sharing one log among several tickers is what makes their order visible.
    Ticker(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
    // The caller gets a plain pointer to a node held by the release pool; adding it to a parent
    // keeps it alive beyond the next drain.
    static Ticker* create(std::vector<std::string>* log, std::string name) {
        return autoreleased<Ticker>(log, std::move(name));
    }
    void update(float dt) override {
        log_->push_back(name_);
        lastDt = dt;
    }
    float lastDt = 0.f;

  private:
    std::vector<std::string>* log_;
    std::string name_;
};

struct UnevenFramesCase {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    std::vector<float> frames;
    std::vector<int> expectedFiringFrames;  // 1-based
};

class OneSecondTimer : public CoreWorld, public ::testing::WithParamInterface<UnevenFramesCase> {};

TEST_P(OneSecondTimer, FiresWhereTheTotalTimeCrossesEachSecond) {
    const UnevenFramesCase& c = GetParam();
    Node* node = addNode();
    std::vector<int> fired;
    int frameNumber = 0;
    node->schedule([&](float) { fired.push_back(frameNumber); }, 1.f, "saver");
    for (float dt : c.frames) {
        // Raised before the frame runs, so a callback notes the number of the frame it is called
        // in, counted from 1.
        ++frameNumber;
        frame(dt);
    }
    EXPECT_EQ(fired, c.expectedFiringFrames);
}

std::vector<float> repeated(int count, float dt) {
    return std::vector<float>(count, dt);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, OneSecondTimer,
    ::testing::Values(
        // 0.3 0.6 0.9 1.2* 1.7 1.9 2.0* 2.5 3.05* 3.1
        UnevenFramesCase{
            "uneven", {0.3f, 0.3f, 0.3f, 0.3f, 0.5f, 0.2f, 0.1f, 0.5f, 0.55f, 0.05f}, {4, 7, 9}},
        UnevenFramesCase{"sixtieths", repeated(181, 1.f / 60.f), {60, 120, 180}},
        UnevenFramesCase{"thirtieths", repeated(61, 1.f / 30.f), {30, 60}},
        // A long frame fires once and keeps only the fraction: 2.5 s, then 0.5 s more.
        UnevenFramesCase{"longFrame", {2.5f, 0.4f, 0.1f}, {1, 3}}),
    [](const ::testing::TestParamInfo<UnevenFramesCase>& c) { return std::string(c.param.name); });

TEST_F(Timers, ATimerIsToldTheTimeSinceItsLastCall) {
    Node* node = addNode();
    std::vector<float> told;
    node->schedule([&](float since) { told.push_back(since); }, 1.f, "tap rate");
    // The first call comes at 1.2 s and carries 0.2 s over. Two more frames of 0.4 s complete the
    // next second, but the callback is told 0.8 s, the real time since its last call, not the
    // interval.
    for (float dt : {0.6f, 0.6f, 0.4f, 0.4f}) frame(dt);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_NEAR(told[0], 1.2f, 1e-5f);
    EXPECT_NEAR(told[1], 0.8f, 1e-5f);
}

TEST_F(Timers, PerFrameUpdatesRunInTheOrderTheyWereScheduled) {
    std::vector<std::string> log;
    Ticker* hero = Ticker::create(&log, "hero");
    Ticker* friendNode = Ticker::create(&log, "friend");
    // Added to the scene in the opposite order to the scheduling below, so the log shows which of
    // the two decides.
    scene().addChild(friendNode);
    scene().addChild(hero);
    hero->scheduleUpdate();
    friendNode->scheduleUpdate();
    hero->scheduleUpdate();  // once is enough
    frame(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"hero", "friend"}));
    EXPECT_FLOAT_EQ(hero->lastDt, 0.02f);
    hero->unscheduleUpdate();
    frame(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"hero", "friend", "friend"}));
}

TEST_F(Timers, AFrameRunsActionsThenUpdatesThenTimers) {
    std::vector<std::string> log;
    Ticker* node = Ticker::create(&log, "update");
    scene().addChild(node);
    // Registered as update, timer, action, so the expected order cannot come from the order of
    // registration. An interval of 0 means every frame.
    node->scheduleUpdate();
    node->schedule([&](float) { log.push_back("timer"); }, 0.f, "timer");
    node->runAction(CallFunc::create([&] { log.push_back("action"); }));
    frame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"action", "update", "timer"}));
}

TEST_F(Timers, TimersWaitWhileTheirNodeIsOffTheRunningScene) {
    Ref<Node> node = make<Node>();
    int fired = 0;
    node->schedule([&](float) { ++fired; }, 0.5f, "bob");
    frames(4, 0.5f);
    EXPECT_EQ(fired, 0);
    scene().addChild(node.get());
    // Exactly four calls: the 2 s spent off the scene are not made up for.
    frames(4, 0.5f);
    EXPECT_EQ(fired, 4);
}

TEST_F(Timers, ScheduleOnceFiresOnceAndASameKeyReplaces) {
    Node* node = addNode();
    int once = 0;
    int replaced = 0;
    int replacement = 0;
    node->scheduleOnce([&](float) { ++once; }, 0.3f, "once");
    node->schedule([&](float) { ++replaced; }, 0.1f, "buff icon");
    node->schedule([&](float) { ++replacement; }, 0.5f, "buff icon");
    // One second in all. The 0.5 s replacement fires twice; the 0.1 s timer it replaced would have
    // fired on the first frames had it survived.
    frames(10, 0.1f);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(node->isScheduled("once"));
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(replacement, 2);
}

TEST_F(Timers, SchedulingAndUnschedulingDuringTheTickIsSafe) {
    Node* node = addNode();
    int first = 0;
    int second = 0;
    int added = 0;
    node->schedule(
        [&](float) {
            ++first;
            node->unschedule("second");
            node->unschedule("first");  // itself
            // The callback's own timer is already unscheduled here, but its captures are still in
            // use, so the scheduler has to keep a callback alive until it returns.
            node->schedule([&](float) { ++added; }, 0.f, "added");
        },
        0.f, "first");
    node->schedule([&](float) { ++second; }, 0.f, "second");
    frame(0.1f);
    EXPECT_EQ(first, 1);
    // The second timer was due in this same tick, so removing it must take effect at once and not
    // only from the next frame.
    EXPECT_EQ(second, 0);
    EXPECT_EQ(added, 0);  // from the next frame on
    frame(0.1f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(added, 1);
}

TEST_F(Timers, ATimerMayRemoveItsOwnNode) {
    int fired = 0;
    Node* node = addNode();
    node->schedule(
        [&, node](float) {
            ++fired;
            // This may release the node whose timer is running, so the scheduler must not rely on
            // the node once the callback returns.
            node->removeFromParent();
        },
        0.1f, "last");
    frames(3, 0.1f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(scene().getChildrenCount(), 0u);
}

TEST_F(Timers, ADestroyedNodeTakesItsTimersAndUpdateAlong) {
    int fired = 0;
    {
        // Declared before the node and therefore destroyed after it, so the ticker never points at
        // a dead log.
        std::vector<std::string> log;
        Ref<Ticker> node = make<Ticker>(&log, "gone");
        scene().addChild(node.get());
        node->scheduleUpdate();
        node->schedule([&](float) { ++fired; }, 0.f, "tick");
        node->removeFromParent(false);  // no cleanup: only its destruction ends them
        // Lets go of what the pool may still hold, so that the Ref is the last owner and the node
        // dies at the end of the block.
        ReleasePool::current().drain();
    }
    // A leftover update would write to the destroyed log here, and a leftover timer would raise
    // the count.
    frame(0.1f);
    EXPECT_EQ(fired, 0);
}

TEST_F(Timers, APausedWorldStandsStill) {
    Node* node = addNode();
    int fired = 0;
    node->schedule([&](float) { ++fired; }, 0.f, "tick");
    node->runAction(MoveBy::create(1.f, {100, 0}));
    setWorldPaused(true);
    frames(3, 0.25f);
    setWorldPaused(false);
    EXPECT_EQ(fired, 0);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0.f);
    // Only this quarter second counts, moving the node 25 of its 100 units. Had the 0.75 s of
    // pause been saved up, it would already be at 100.
    frame(0.25f);
    EXPECT_EQ(fired, 1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 25.f);
}

}  // namespace
