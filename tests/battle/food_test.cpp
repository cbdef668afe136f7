// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "engine/app/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "state/DamageEventData.h"
#include "state/GameEvents.h"
#include "ui/MenuManager.h"

namespace {

TEST(FoodPicture, ImageAndScaleByDayAndStage) {
    struct Case {
        int day, stage;
        const char* image;
        float scale;
    };
    // Picture numbers run from 1 to 100 and start again: day 100 keeps 100, day 101 is 1 and day
    // 299 is 99. From day 101 the two kinds swap, so the boss gets the food picture at scale 40
    // and the other stages get the mob at 17. Up to day 100 the food grows with the stage, by 21
    // plus the stage: 22 at stage 1, 26 at stage 5 and 30 at stage 9.
    const Case cases[] = {
        {7, 5, "food_7.png", 26.f},      {7, 10, "mob_7.png", 17.f},
        {7, 1, "food_7.png", 22.f},      {100, 9, "food_100.png", 30.f},
        {101, 1, "mob_1.png", 17.f},     {150, 3, "mob_50.png", 17.f},
        {150, 5, "mob_50.png", 17.f},    {150, 10, "food_50.png", 40.f},
        {200, 10, "food_100.png", 40.f}, {201, 4, "mob_1.png", 17.f},
        {299, 10, "food_99.png", 40.f},  {299, 11, "mob_99.png", 17.f},
    };
    for (const Case& c : cases) {
        // Only stage 10 itself is a boss, so the row with stage 11 is an ordinary one.
        const bool boss = c.stage == 10;
        EXPECT_EQ(Food::ImageName(boss, c.day), c.image) << c.day << "/" << c.stage;
        EXPECT_EQ(Food::ScaleFor(boss, c.day, c.stage), c.scale) << c.day << "/" << c.stage;
    }
}

TEST_F(BattleFixture, TheFoodOnTheFieldTakesItsPictureScale) {
    struct Case {
        int day, stage;
        float scale;
    };
    for (const Case& c :
         {Case{7, 5, 26.f}, Case{7, 10, 17.f}, Case{150, 3, 17.f}, Case{150, 10, 40.f}}) {
        startOn(c.day, c.stage);
        ASSERT_TRUE(current()) << "pictures for day " << c.day << " must be generated";
        EXPECT_EQ(current()->getScale(), c.scale) << c.day << "/" << c.stage;
        // The test above compares names only; here the picture also has to load.
        EXPECT_NE(current()->getTexture(), nullptr);
    }
}

// Counts damage events for as long as it lives and keeps a copy of the latest. The listener holds
// a pointer to this object, so the destructor has to remove it, or a later hit would write into a
// dead object. Create it after any hit that should not be counted.
class DamageCount {
  public:
    DamageCount() {
        listener_ = gameevent::listen<DamageEventData>(
            gameevent::kDamage,
            [this](DamageEventData& hit) {
                last = hit;
                ++count;
            },
            0);
    }
    ~DamageCount() { eng::EventDispatcher::instance().removeListener(listener_); }
    // A copy would share the listener, which would then be removed twice while still pointing at
    // the first object.
    DamageCount(const DamageCount&) = delete;
    DamageCount& operator=(const DamageCount&) = delete;

    int count = 0;
    DamageEventData last;

  private:
    eng::EventListener* listener_ = nullptr;
};

TEST_F(BattleFixture, AHitEqualToTheHitPointsKills) {
    startOn(3, 2);
    Food* food = current();
    ASSERT_TRUE(food);
    DamageCount events;
    const BigInteger hp = food->GetHp();
    // A food that started with no hit points would make the checks below pass without proving
    // anything.
    ASSERT_GT(hp, 0);
    food->Damage(hp, _damagetype::normal, false);
    EXPECT_EQ(food->GetHp(), 0);
    EXPECT_TRUE(food->IsDead());
    EXPECT_EQ(events.count, 1);
}

TEST_F(BattleFixture, AHitBeyondTheHitPointsStopsAtZeroButShowsTheWholeHit) {
    GameScene* scene = startOn(1, 1);
    Food* food = current();
    ASSERT_TRUE(food);
    food->LoadLastHp(5);
    // Compares counts before and after, so that nodes already on the label layer do not matter.
    const auto before = childrenAtZ(scene, 85).size();
    food->Damage(BigInteger(1234567), _damagetype::normal, false);
    EXPECT_EQ(food->GetHp(), 0);
    const auto labels = childrenAtZ(scene, 85);
    ASSERT_EQ(labels.size(), before + 1);
    // The newest child on the layer is the new label. Its number is cut, not rounded: 1234567
    // shows as 1.234, where rounding would give 1.235. It is the full hit, not the 5 points that
    // were left.
    EXPECT_EQ(static_cast<eng::Label*>(labels.back())->getString(), "1.234B");
}

TEST_F(BattleFixture, AHitOnADeadFoodChangesNothing) {
    GameScene* scene = startOn(1, 1);
    Food* food = current();
    ASSERT_TRUE(food);
    food->Damage(food->GetHp(), _damagetype::normal, false);
    // Both counts are taken after the killing hit, so its own label and effects are already in
    // them.
    const std::size_t children = scene->getChildrenCount();
    const std::size_t actions = food->getNumberOfRunningActions();
    DamageCount events;
    food->Damage(BigInteger(10), _damagetype::critical, false);
    EXPECT_EQ(events.count, 0);
    EXPECT_EQ(scene->getChildrenCount(), children) << "no label, no blood";
    EXPECT_EQ(food->getNumberOfRunningActions(), actions) << "no flash";
    EXPECT_EQ(food->GetHp(), 0);
}

TEST_F(BattleFixture, EachKindOfHitHasItsLabel) {
    struct Case {
        _damagetype type;
        const char* text;
        int z;
        eng::Color3B colour;
    };
    // Hits by friends sit on the lowest layer, 84, normal and dog hits on 85, and the special hits
    // of the hero on 86 in front of both.
    const Case cases[] = {
        {_damagetype::normal, "50", 85, {230, 0, 0}},
        {_damagetype::air, "Air! 50", 86, {255, 133, 132}},
        {_damagetype::critical, "Critical! 50", 86, {255, 0, 250}},
        {_damagetype::dash, "Dash! 50", 86, {0, 99, 198}},
        {_damagetype::doom, "Doom! 50", 86, {24, 20, 37}},
        {_damagetype::dog, "Arf! 50", 85, {80, 50, 15}},
        {_damagetype::friend_arrow, "50", 84, {102, 153, 51}},
        {_damagetype::friend_air, "50", 84, {153, 102, 153}},
        {_damagetype::friend_early, "50", 84, {255, 0, 250}},
    };
    GameScene* scene = startOn(1, 1);
    Food* food = current();
    ASSERT_TRUE(food);
    // Enough hit points to outlive all the hits, since a dead food would show no more labels.
    food->initFood(BigInteger(1000000), BigInteger(1));
    for (const Case& c : cases) {
        // A fresh counter for each case, so that `last` can only come from this hit.
        DamageCount events;
        const auto before = childrenAtZ(scene, c.z);
        food->Damage(BigInteger(50), c.type, true);
        const auto after = childrenAtZ(scene, c.z);
        ASSERT_EQ(after.size(), before.size() + 1) << static_cast<int>(c.type);
        auto* label = static_cast<eng::Label*>(after.back());
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_EQ(label->getColor(), c.colour) << c.text;
        EXPECT_GT(label->getNumberOfRunningActions(), 1u) << c.text;
        EXPECT_EQ(events.last.type, c.type);
        EXPECT_TRUE(events.last.isAuto);
    }
    // Nine cases of 50 take 450 and leave 999550; the 9 has to follow the length of the table.
    EXPECT_EQ(food->GetHp(), BigInteger(1000000 - 9 * 50));
}

// Text is laid out only when measured and rendered only when drawn: undrawn frames full of hits
// of every kind and their floating numbers, and every menu opened and refreshed (a headless run
// between captures) render none.
TEST_F(BattleFixture, UndrawnFramesOfHitsAndMenusRenderNoText) {
    const _damagetype kinds[] = {
        _damagetype::normal,       _damagetype::air,        _damagetype::critical,
        _damagetype::dash,         _damagetype::doom,       _damagetype::dog,
        _damagetype::friend_arrow, _damagetype::friend_air, _damagetype::friend_early};
    startOn(1, 1);
    const auto frame = [] {
        eng::Director::instance().tick(1.f / 60.f);
        eng::ReleasePool::current().drain();
    };
    for (int i = 0; i < 60; ++i) frame();
    const std::size_t rendered = eng::Label::rastersMade();
    for (int i = 0; i < 600; ++i) {
        if (Food* food = current()) food->Damage(BigInteger(3), kinds[i % std::size(kinds)], true);
        frame();
    }
    for (_menu menu :
         {menu_daddy, menu_rental, menu_goldbox, menu_cubeshop, menu_friend, menu_option}) {
        MenuManager::getInstance()->ShowMenu(menu);
        for (int i = 0; i < 90; ++i) frame();
        MenuManager::getInstance()->CloseMenu();
        frame();
    }
    EXPECT_EQ(eng::Label::rastersMade(), rendered);
}

TEST_F(BattleFixture, SavedHitPointsComeBackOnlyBetweenZeroAndTheMaximum) {
    startOn(1, 1);
    Food* food = current();
    ASSERT_TRUE(food);
    food->initFood(BigInteger(900), BigInteger(1));
    struct Case {
        long saved, expected;
    };
    // A saved value counts only if it is above 0 and below the maximum. The others, 0, -4, 900 and
    // 901, leave the food at its full 900.
    for (const Case& c : {Case{900, 900}, Case{0, 900}, Case{-4, 900}, Case{901, 900},
                          Case{899, 899}, Case{1, 1}}) {
        // Back to full before each case, so that an ignored value shows up as 900 and not as the
        // result of the case before.
        food->initFood(BigInteger(900), BigInteger(1));
        food->LoadLastHp(BigInteger(c.saved));
        EXPECT_EQ(food->GetHp(), BigInteger(c.expected)) << c.saved;
        EXPECT_EQ(food->GetMaxHp(), 900);
    }
}

TEST_F(BattleFixture, FoodsJumpOnlyOnStagesFourSixAndEight) {
    for (int stage = 1; stage <= 10; ++stage) {
        startOn(2, stage);
        Food* food = current();
        ASSERT_TRUE(food);
        food->Update(9.99f);
        EXPECT_EQ(food->GetJumpInterval(), 10.f) << "no jump before 10 s, stage " << stage;
        // Taken just short of the 10 s, so that one action more can only be the jump started by
        // the next update.
        const std::size_t actions = food->getNumberOfRunningActions();
        food->Update(0.01f);
        const bool jumps = stage == 4 || stage == 6 || stage == 8;
        EXPECT_EQ(food->getNumberOfRunningActions(), actions + (jumps ? 1 : 0)) << stage;
        if (jumps) {
            // After a jump a new wait is drawn, from 9 up to but not including 15 seconds; on the
            // other stages it stays at 10.
            EXPECT_GE(food->GetJumpInterval(), 9.f);
            EXPECT_LT(food->GetJumpInterval(), 15.f);
        } else {
            EXPECT_EQ(food->GetJumpInterval(), 10.f) << stage;
        }
    }
}

TEST_F(BattleFixture, TheAirLineIsFixedAbove481LessTheTuning) {
    startOn(1, 1);
    Food* food = current();
    ASSERT_TRUE(food);
    const float h = days().GetHeightTuningValue();
    struct Case {
        float y;
        bool inTheAir;
    };
    for (const Case& c : {Case{350.f, false}, Case{354.f, false}, Case{481.f, false},
                          Case{481.5f, true}, Case{900.f, true}}) {
        // The line moves down with the height tuning just as the position does, so the cases hold
        // for any tuning. A food exactly on 481 is not yet in the air, while one at 481.5 is.
        food->setPositionY(c.y - h);
        EXPECT_EQ(food->IsInTheAir(), c.inTheAir) << c.y;
    }
}

}  // namespace
