// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "app/HitTimers.h"
#include "app/SwipeDetector.h"
#include "rewards/PresentManager.h"
#include "state/QuestType.h"

namespace {

TEST(HitTimers, AnEventLivesOneFramePlusOneSecond) {
    HitTimers timers;
    timers.push();
    const float dt = 1.f / 60.f;
    timers.tick(dt);  // arrival frame: nothing taken off
    EXPECT_EQ(timers.size(), 1u);
    int frames = 0;
    while (timers.size() == 1u && frames < 1000) {
        timers.tick(dt);
        ++frames;
    }
    // 1.0 s of 1/60 frames: the entry goes below zero on the 61st frame after its arrival.
    EXPECT_EQ(frames, 61);
}

TEST(HitTimers, CountsOnlyTheLastSecond) {
    HitTimers timers;
    for (int i = 0; i < 3; ++i) timers.push();
    timers.tick(0.5f);
    timers.push();
    // The fourth entry arrives in this tick and keeps its full second, while the first three drop
    // to 0.4.
    timers.tick(0.6f);
    EXPECT_EQ(timers.size(), 4u);
    timers.tick(0.5f);  // the first three are now 1 - 0.6 - 0.5 < 0
    EXPECT_EQ(timers.size(), 1u);
}

TEST(SwipeDetector, DirectionsOfOneStep) {
    // A step has to be longer than 45, so 45 itself gives nothing. The horizontal part is looked
    // at first: (-45.5, 80) is a swipe to the left although it goes further up.
    struct Case {
        eng::Vec2 d;
        eSWIPE expected;
    };
    const Case cases[] = {
        {{50, 0}, eSWIPE::swipe_right},     {{-50, 0}, eSWIPE::swipe_left},
        {{0, 50}, eSWIPE::swipe_up},        {{0, -50}, eSWIPE::swipe_down},
        {{50, 50}, eSWIPE::swipe_right},    {{45, 0}, eSWIPE::none},
        {{-45.5f, 80}, eSWIPE::swipe_left}, {{10, -46}, eSWIPE::swipe_down},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SwipeDetector::directionOf(c.d), c.expected) << c.d.x << "," << c.d.y;
}

TEST(SwipeDetector, OneDragSendsADirectionOnceAndAgainOnlyOnAChange) {
    SwipeDetector swipes;
    swipes.touchBegan();
    // The new point comes first and the previous one second, so this is a step of 50 to the right.
    EXPECT_EQ(swipes.touchMoved({150, 0}, {100, 0}), eSWIPE::swipe_right);
    EXPECT_EQ(swipes.touchMoved({250, 0}, {150, 0}), std::nullopt)
        << "further right is the same swipe";
    EXPECT_EQ(swipes.touchMoved({190, 0}, {250, 0}), eSWIPE::swipe_left);
    swipes.touchBegan();
    EXPECT_EQ(swipes.touchMoved({250, 0}, {190, 0}), eSWIPE::swipe_right)
        << "a new touch starts afresh";
}

TEST(TapRate, TheHighestBandReachedOnly) {
    struct Case {
        int rate;
        std::optional<questtype> quest;
    };
    // A rate between two bands takes the lower one: 39 gives tap_30. The top band has no upper
    // end, so 55 still gives tap_50.
    const Case cases[] = {{0, std::nullopt},       {9, std::nullopt},       {10, questtype::tap_10},
                          {19, questtype::tap_10}, {20, questtype::tap_20}, {39, questtype::tap_30},
                          {40, questtype::tap_40}, {55, questtype::tap_50}};
    for (const Case& c : cases) EXPECT_EQ(tapRateQuest(c.rate), c.quest) << c.rate;
    EXPECT_STREQ(questName(questtype::day_100), "Day 100");
}

TEST(BuffIcons, EachBuffTypeHasItsIconAndOthersTheFirst) {
    EXPECT_EQ(PresentManager::GetBuffIconFileName(1), "buff_time.png");
    EXPECT_EQ(PresentManager::GetBuffIconFileName(9), "buff_present_coin.png");
    EXPECT_EQ(PresentManager::GetBuffIconFileName(10), "buff_1.png");
    EXPECT_EQ(PresentManager::GetBuffIconFileName(-1), "buff_1.png");
}

}  // namespace
