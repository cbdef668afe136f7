// SPDX-License-Identifier: MIT
// The dog: what a decision may choose where it stands, its range, its bite in and out of snow,
// the menu dog that never bites, and the field dog's day.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "RunningGame.h"
#include "battle/Dog.h"
#include "engine/audio/SilentAudio.h"
#include "state/DataManager.h"
#include "state/GameEvents.h"

namespace {

// The first tests ask plain functions for the dog's chances and picture ranges; the rest start a
// game on a given day and stage, order an animation or let the dog decide for itself, and play
// time forward. What it did is read from its position and animation, the food's hit points, the
// dog hits announced as damage events, and the number of bark sounds played. The chances are
// worked out from the situation alone, so each place, day and kind of weather can be checked
// without a random draw.
TEST(DogDecision, ChancesByPlaceSnowAndDay) {
    constexpr float kL = 990.f;
    struct Case {
        const char* what;
        DogSituation at;
        float bark, walk;
    };
    // The defaults are an ordinary day and stage, so a row names a day only where the day decides
    // the outcome.
    const auto field = [](float x, bool snowing, int day = 30, int stage = 1) {
        return DogSituation{dogtype::field_dog, true, snowing, x, kL, day, stage};
    };
    const auto menu = [](bool enabled) {
        return DogSituation{dogtype::menu_dog, enabled, false, 100.f, 288.f, 30, 1};
    };
    // The day 70 boss overrides snow, and snow overrides the place. On a clear day the edge band
    // is a tenth of the range, 99 of 990: at 49.5 the dog does not bark, at 100 it may. Bark and
    // walk are not shares of one whole, as 65 and 70 together pass 100.
    const Case cases[] = {
        {"field, a third of the way", field(0.3f * kL, false), 65.f, 70.f},
        {"field, by the food in the middle", field(0.5f * kL, false), 3.f, 70.f},
        {"field, near the left edge", field(0.05f * kL, false), 0.f, 70.f},
        {"field, near the right edge", field(0.95f * kL, false), 0.f, 70.f},
        {"field, just inside the edge band", field(0.1f * kL + 1.f, false), 65.f, 70.f},
        {"field in snow, in the middle", field(0.5f * kL, true), 75.f, 0.f},
        {"field in snow, at the edge", field(0.02f * kL, true), 75.f, 0.f},
        {"field, day 70 boss, middle", field(0.5f * kL, false, 70, 10), 0.f, 100.f},
        {"field, day 70 boss, snow", field(0.3f * kL, true, 70, 10), 0.f, 100.f},
        {"field, day 70 stage 9", field(0.3f * kL, false, 70, 9), 65.f, 70.f},
        {"menu dog enabled", menu(true), 20.f, 70.f},
        {"menu dog disabled", menu(false), 100.f, 70.f},
    };
    for (const Case& c : cases) {
        const DogChances got = dogDecisionChances(c.at);
        EXPECT_EQ(got.bark, c.bark) << c.what;
        EXPECT_EQ(got.walk, c.walk) << c.what;
    }
}

// The paces matter to the tests below: one walking step takes four pictures of 0.08 s, so 0.32 s.
TEST(DogFrames, RangesAndPaces) {
    EXPECT_EQ(dogAnimationFrames(doganimation::dog_idle).count(), 10);
    EXPECT_FLOAT_EQ(dogAnimationFrames(doganimation::dog_walk).delay, 0.08f);
    EXPECT_EQ(dogAnimationFrames(doganimation::dog_run).first, 14);
    EXPECT_EQ(dogAnimationFrames(doganimation::dog_bark).last, 49);
    EXPECT_EQ(dogAnimationFrames(doganimation::dog_none).count(), 0);
}

// A running game whose sounds go to a silent backend that counts them, so a bark can be checked by
// its sound as well as by its hit.
class DogTest : public RunningGame {
  protected:
    void SetUp() override {
        RunningGame::SetUp();
        auto backend = std::make_unique<eng::SilentAudio>();
        // The plain pointer is taken before the backend is handed over, because afterwards the
        // audio system owns it. It is meant for use only while this backend is installed.
        audio_ = backend.get();
        eng::Audio::install(std::move(backend));
    }
    // The game is taken down first, while the backend it was using is still in place. A new one
    // then replaces it, so no sound counts reach the next test.
    void TearDown() override {
        RunningGame::TearDown();
        eng::Audio::install(std::make_unique<eng::SilentAudio>());
    }

    Dog& dog() { return *game_->getDog(); }

    /// Every dog hit on the field, as the food announced it.
    void recordDogHits() {
        gameevent::listen<DamageEventData>(
            gameevent::kDamage,
            [this](DamageEventData& hit) {
                // The hero's hits are announced by the same event, so only those of the dog's kind
                // are counted.
                if (hit.type == _damagetype::dog) ++dogHits_;
            },
            0);
    }

    /// The food's hit points lost to one bark of one bite.
    BigInteger oneBite() {
        Food* food = current();
        EXPECT_TRUE(food);
        // The check above only records a failure and goes on, and the stopping kind cannot be used
        // in a function that returns a value. Hence the early return before the food is used.
        if (!food) return 0;
        const BigInteger before = food->GetHp();
        dog().playAnimation(doganimation::dog_bark, 1, false, false);
        play(kFrame);
        return before - food->GetHp();
    }

    void snowNow() { hero().AddBuff({static_cast<int>(bufftype::snow), -1, 1000.f}); }

    eng::SilentAudio* audio_ = nullptr;
    int dogHits_ = 0;
};

// Day 25 is the last day without the dog. It is told both to bark and to decide, then left for a
// minute, and must ignore all of it.
TEST_F(DogTest, BeforeDay26TheFieldDogIsHiddenStillAndNeverBites) {
    launchOn(25, 2);
    recordDogHits();
    ASSERT_TRUE(game_->getDog());
    const eng::Vec2 start = dog().getPosition();
    EXPECT_FALSE(dog().isVisible());
    EXPECT_EQ(dog().getLocalZOrder(), Dog::kFieldZ);
    dog().playAnimation(doganimation::dog_bark, 3, false, false);
    dog().nextAIAction();
    play(60.f, 0.05f);
    EXPECT_EQ(dog().getPosition(), start);
    EXPECT_EQ(dog().getCurrentAnimation(), doganimation::dog_none);
    EXPECT_EQ(dogHits_, 0);
    EXPECT_EQ(audio_->effectPlays("arf.wav"), 0);
}

// Ten minutes are played in steps of 0.05 s so that the random choices have time to cover the
// whole range. A decision is counted when the dog leaves idle.
TEST_F(DogTest, TheFieldDogStaysInItsRangeAndRunsOnlyALittlePast) {
    launchOn(40, 2);
    ASSERT_TRUE(dog().isEnabled());
    EXPECT_TRUE(dog().isVisible());
    const float limit = dog().getWalkLimit();
    EXPECT_FLOAT_EQ(limit, game_->getVisibleWidth() - 10.f);
    float lowest = dog().getPositionX();
    float highest = lowest;
    int decisions = 0;
    doganimation last = dog().getCurrentAnimation();
    for (int i = 0; i < 600 * 20; ++i) {
        play(0.05f, 0.05f);
        lowest = std::min(lowest, dog().getPositionX());
        highest = std::max(highest, dog().getPositionX());
        if (dog().getCurrentAnimation() != last && last == doganimation::dog_idle) ++decisions;
        last = dog().getCurrentAnimation();
    }
    EXPECT_GT(decisions, 100) << "a decision every few seconds";
    EXPECT_LT(lowest, 0.3f * limit) << "it went both ways";
    EXPECT_GT(highest, 0.7f * limit);
    // A run is planned with 55 a step and taken with 60, so it may end up to a tenth past an end.
    EXPECT_GE(lowest, -0.1f * limit);
    // For example, with a limit of 990 a run from the left end is planned as 990 / 55 = 18 steps;
    // taken at 60 each they cover 1080, which is 90 too far and still below the 99 allowed.
    EXPECT_LE(highest, 1.1f * limit);
}

// From 300 there is room for 300 / 30 = 10 walking steps to the left. Running right, the room left
// is divided by 55 and cut down to whole steps. An animation that stays in place gives -1, not 0.
TEST_F(DogTest, PlannedStepsFitTheRoomAhead) {
    launchOn(40, 2);
    // Whatever the dog was already doing is stopped, or it would move it away from the position
    // the numbers below are based on.
    dog().stopAllActions();
    dog().setPositionX(300.f);
    EXPECT_EQ(dog().getMoveX(doganimation::dog_walk), 30.f);
    EXPECT_EQ(dog().getMoveX(doganimation::dog_run), 55.f);
    EXPECT_EQ(dog().getMoveX(doganimation::dog_bark), 0.f);
    EXPECT_EQ(dog().getPossibleMoveTimes(doganimation::dog_walk, true), 10);
    EXPECT_EQ(dog().getPossibleMoveTimes(doganimation::dog_run, false),
              static_cast<int>((dog().getWalkLimit() - 300.f) / 55.f));
    EXPECT_EQ(dog().getPossibleMoveTimes(doganimation::dog_idle, false), -1);

    // Two walking steps to the right take 2 × 4 frames of 0.08 s and move 60.
    dog().playAnimation(doganimation::dog_walk, 2, false, false);
    EXPECT_GT(dog().getScaleX(), 0.f);
    play(0.64f + kFrame + 0.001f);  // an action takes its first step in the frame after it starts
    EXPECT_NEAR(dog().getPositionX(), 360.f, 0.01f);
    EXPECT_EQ(dog().getCurrentAnimation(), doganimation::dog_idle) << "back to idle by itself";
    // A run to the left faces left and moves 60 a step.
    dog().playAnimation(doganimation::dog_run, 3, false, true);
    EXPECT_LT(dog().getScaleX(), 0.f);
    // Each running step takes 0.2 s, so three of them carry the dog from 360 back to 180.
    play(3 * 0.2f + kFrame + 0.001f);
    EXPECT_NEAR(dog().getPositionX(), 180.f, 0.01f);
}

TEST_F(DogTest, ABiteDoesSixToTenTimesTheBasicDamageAndMoreInSnow) {
    // A higher level raises the basic damage, so that bites differ enough for the percentage
    // bounds to mean something in whole numbers.
    eng::SettingsStore::shared().setInt(savekey::kDaddyLevels[0], 30);
    launchOn(90, 2);
    recordDogHits();
    const BigInteger basic =
        DataManager::getInstance()->GetCurrentDaddyValue(daddy_button_type::basic_damage);
    ASSERT_GT(basic, 10);
    struct Case {
        const char* what;
        bool snow;
        bool damageBuff;
        int low, high;  // percent of the basic damage
    };
    // The damage present adds its 900 points to the bite's own 600 to 1000, giving 1500 to 1900.
    // Multiplying instead would give 6000 to 10000.
    const Case cases[] = {
        {"clear sky", false, false, 600, 1000},
        {"snow", true, false, 1000, 1500},
        {"damage present", false, true, 1500, 1900},
    };
    for (const Case& c : cases) {
        // The buffs of the case before are cleared, since snow would otherwise still raise the
        // bites measured with the present.
        hero().InitBuff();
        if (c.snow) snowNow();
        if (c.damageBuff) hero().AddBuff({static_cast<int>(bufftype::present_damage), -1, 1000.f});
        // The lowest starts at a hundred times the basic damage, far above the largest bite
        // expected, so the first bite replaces it.
        BigInteger least = basic * 100, most = 0;
        for (int i = 0; i < 150; ++i) {
            const BigInteger bite = oneBite();
            least = std::min(least, bite);
            most = std::max(most, bite);
        }
        EXPECT_GE(least, basic * c.low / 100) << c.what;
        EXPECT_LE(most, basic * c.high / 100) << c.what;
        // The whole range is drawn from, not one end of it.
        EXPECT_LT(least, basic * (c.low + 40) / 100) << c.what;
        EXPECT_GT(most, basic * (c.high - 40) / 100) << c.what;
    }
    // Three cases of 150 bites each: every bark makes one hit and one sound.
    EXPECT_EQ(dogHits_, 450);
    EXPECT_EQ(audio_->effectPlays("arf.wav"), 450);
}

// With the field emptied, each of the three barks still sounds at its quarter second, but there is
// no food to take a hit.
TEST_F(DogTest, ABarkWithNoFoodOnTheFieldOnlySounds) {
    launchOn(40, 2);
    recordDogHits();
    FoodManager::getInstance()->OnDataReload();
    ASSERT_FALSE(current());
    dog().playAnimation(doganimation::dog_bark, 3, false, false);
    play(3 * 0.25f + 0.05f);
    EXPECT_EQ(audio_->effectPlays("arf.wav"), 3);
    EXPECT_EQ(dogHits_, 0);
}

// One minute is sampled frame by frame. Each frame adds to the count of the animation showing, so
// even a single idle frame between two actions would fail the test.
TEST_F(DogTest, InSnowTheFieldDogNeverWalksOrWaits) {
    launchOn(60, 2);
    snowNow();
    // Its first decision comes after the wait it was created with.
    play(Dog::kFirstActionWait + 0.5f);
    int walking = 0, running = 0, barking = 0, idle = 0;
    for (int i = 0; i < 60 * 60; ++i) {
        play(kFrame);
        const doganimation now = dog().getCurrentAnimation();
        walking += now == doganimation::dog_walk;
        running += now == doganimation::dog_run;
        barking += now == doganimation::dog_bark;
        idle += now == doganimation::dog_idle;
        EXPECT_EQ(dog().getNextActionTime(), 0.f);
    }
    EXPECT_EQ(walking, 0);
    EXPECT_EQ(idle, 0) << "the next action starts in the frame the last one ends";
    EXPECT_GT(running, 0);
    EXPECT_GT(barking, 0);
}

// Starting on stage 10 means that one more level turns the day to 41. The dog is put at -10, just
// outside the field, and three steps of 30 bring it to 80.
TEST_F(DogTest, EachNewDayTheFieldDogWalksInFromTheLeft) {
    launchOn(40, 10);
    days().AddDayLevel();
    ASSERT_EQ(days().GetDayNumber(), 41);
    EXPECT_EQ(dog().getPositionX(), -10.f);
    EXPECT_EQ(dog().getCurrentAnimation(), doganimation::dog_walk);
    play(3 * 0.32f + kFrame + 0.001f);
    EXPECT_NEAR(dog().getPositionX(), 80.f, 0.01f) << "three steps of 30";
}

// Hiding the dog also ends its decisions: 20 s pass without a move. A new day still puts it back
// at the left edge, but the walk in does not follow.
TEST_F(DogTest, RebirthTakesTheDogOffTheField) {
    launchOn(40, 2);
    dog().DisableThisDog();
    EXPECT_FALSE(dog().isVisible());
    const eng::Vec2 at = dog().getPosition();
    play(20.f, 0.05f);
    EXPECT_EQ(dog().getPosition(), at);
    dog().OnDayChange();
    EXPECT_EQ(dog().getPositionX(), -10.f) << "a disabled dog is only moved";
    play(2.f);
    EXPECT_EQ(dog().getPositionX(), -10.f);
}

// Two menu dogs share one strip and differ only in that one is enabled, so the difference in what
// they do comes from that alone.
TEST_F(DogTest, TheMenuDogNeverBitesAndOnlyMovesWhenEnabled) {
    launchOn(40, 2);
    recordDogHits();
    eng::Node* strip = eng::Node::create();
    game_->addChild(strip, 200);
    Dog* asleep = Dog::create(dogtype::menu_dog, 288.f);
    Dog* awake = Dog::create(dogtype::menu_dog, 288.f);
    ASSERT_TRUE(asleep && awake);
    for (Dog* d : {asleep, awake}) {
        d->setPosition(180.f, 50.f);
        strip->addChild(d, 4, 46);
    }
    EXPECT_EQ(asleep->getScaleX(), -Dog::kMenuScale) << "mirrored";
    awake->EnableThisDog();
    // The field dog is switched off so that it cannot add hits or bark sounds, both of which must
    // stay at 0 here.
    game_->getDog()->DisableThisDog();
    int asleepBarks = 0;
    float lowest = awake->getPositionX(), highest = lowest;
    doganimation last = asleep->getCurrentAnimation();
    for (int i = 0; i < 300 * 20; ++i) {
        play(0.05f, 0.05f);
        // Only the change into a bark is counted, so one that lasts over several steps counts
        // once.
        if (asleep->getCurrentAnimation() != last && last != doganimation::dog_bark)
            asleepBarks += asleep->getCurrentAnimation() == doganimation::dog_bark;
        last = asleep->getCurrentAnimation();
        lowest = std::min(lowest, awake->getPositionX());
        highest = std::max(highest, awake->getPositionX());
        EXPECT_NE(asleep->getCurrentAnimation(), doganimation::dog_walk);
    }
    EXPECT_EQ(asleep->getPositionX(), 180.f) << "a disabled menu dog stays where it is";
    EXPECT_GT(asleepBarks, 30) << "and only barks";
    EXPECT_GE(lowest, 0.f);
    EXPECT_LE(highest, 288.f);
    EXPECT_LT(lowest, 100.f);
    EXPECT_GT(highest, 200.f);
    EXPECT_EQ(dogHits_, 0);
    EXPECT_EQ(audio_->effectPlays("arf.wav"), 0);
}

}  // namespace
