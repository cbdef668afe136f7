// SPDX-License-Identifier: MIT
// The hero on the running field: taps, swipes, automatic attacks, his animations' guards and his
// per-frame walk and dash.
#include "daddy_coin_fixture.h"

#include <algorithm>

#include "battle/DaddyAnimation.h"
#include "battle/Friend.h"
#include "engine/actions/Action.h"
#include "state/BuffTypes.h"
#include "state/DataManager.h"
#include "state/GameEvents.h"
#include "world/DayManager.h"

namespace {

// The tests put a food and the hero at chosen places, give him a touch, swipe, attack or
// animation, then step the director frame by frame and check his position, facing, animation and
// the recorded hits. Where both are placed, the food comes first, because placing the hero runs
// three frames in which he may already walk toward it; his position is then set again. The
// recorded hits pile up in one list, so tests that count them empty it just before the act they
// measure. The tag below finds the action that plays his current animation.
constexpr int kAnimationTag = 13;

// The two gaps lie on either side of the 0.01 s limit. The frame between the taps is as long as
// the gap itself, so 0.005 s leaves the second tap without a hit and 0.02 s lets it land. Standing
// 100 from the food keeps distance out of the result.
TEST_F(BattleScene, TwoTapsCloserThanAHundredthOfASecondStrikeOnce) {
    struct Case {
        float gap;
        std::size_t hits;
    };
    for (const Case c : {Case{0.005f, 1}, Case{0.02f, 2}}) {
        Food& food = foodAt(500.f);
        heroAt(400.f);
        hits_.clear();
        hero().OnTouchBegan(food.getPosition());
        frame(c.gap);
        hero().OnTouchBegan(food.getPosition());
        EXPECT_EQ(hits_.size(), c.hits) << "taps " << c.gap << " s apart";
        frame(0.5f);
    }
}

// Reach is 150 and includes its end: from 350 or 650 the food at 500 is hit, from 349 or 651 it is
// 151 away and is not. The turn comes in both cases.
TEST_F(BattleScene, ATapStrikesOnlyWithinReachButAlwaysTurnsTheHero) {
    struct Case {
        float heroX;
        std::size_t hits;
        bool flipped;
    };
    // The food stands at 500: a hero to its right turns left (flipped).
    const Case cases[] = {{350.f, 1, false}, {349.f, 0, false}, {650.f, 1, true}, {651.f, 0, true}};
    for (const Case& c : cases) {
        Food& food = foodAt(500.f);
        heroAt(c.heroX);
        // He starts out facing the wrong way, so the expected facing can only come from the tap.
        hero().setFlippedX(!c.flipped);
        hits_.clear();
        // The touch is far from the food on purpose: which way he turns and whether he strikes
        // depend on where he and the food stand, not on the point touched.
        hero().OnTouchBegan({0.f, 0.f});
        EXPECT_EQ(hits_.size(), c.hits) << "hero at " << c.heroX;
        EXPECT_EQ(hero().isFlippedX(), c.flipped) << "hero at " << c.heroX;
        if (c.hits) {
            EXPECT_TRUE(hero().currentAnimationIsAttack());
            EXPECT_FALSE(hits_.front().isAuto);
        }
        (void)food;
        frame(0.5f);
    }
}

// At 420 he is only 80 from the food, so being a single unit above the ground is all that stops
// the strike.
TEST_F(BattleScene, AHeroInTheAirDoesNotStrike) {
    Food& food = foodAt(500.f);
    heroAt(420.f);
    hero().setPositionY(Daddy::groundY() + 1.f);
    hits_.clear();
    hero().OnTouchBegan(food.getPosition());
    EXPECT_TRUE(hits_.empty());
}

// The hit is recorded during the swipe call itself, before a frame has run, while the new position
// is checked after the next frame. The list is not emptied between the two dashes, so the second
// one brings it to 2.
TEST_F(BattleScene, ASwipeTowardTheFoodDashesThroughItAndOneAwayDoesNothing) {
    Food& food = foodAt(500.f);
    heroAt(200.f);
    hits_.clear();
    hero().OnSwipe(eSWIPE::swipe_left);
    EXPECT_TRUE(hits_.empty()) << "the food is not to the left";
    hero().OnSwipe(eSWIPE::swipe_up);
    EXPECT_TRUE(hits_.empty());

    hero().OnSwipe(eSWIPE::swipe_right);
    ASSERT_EQ(hits_.size(), 1u);
    EXPECT_EQ(hits_.front().type, _damagetype::dash);
    EXPECT_EQ(hero().getCurrentAnimation(), eANIMATION::dash_right);
    EXPECT_FALSE(hero().isFlippedX());
    // The dash ends at 725, past reach, so in that same frame the hero sets off back on foot.
    frame(0.1f);
    EXPECT_FLOAT_EQ(hero().getPositionX(), 725.f - 8.f);
    EXPECT_EQ(hero().getCurrentAnimation(), eANIMATION::run);

    frame(0.1f);
    hero().OnSwipe(eSWIPE::swipe_left);
    ASSERT_EQ(hits_.size(), 2u);
    EXPECT_EQ(hero().getCurrentAnimation(), eANIMATION::dash_left);
    EXPECT_TRUE(hero().isFlippedX());
    frame(0.1f);
    // The second dash ends at 267.5, which is 232.5 short of the food and so out of reach again.
    // One step of 8 back to the right gives 275.5.
    EXPECT_FLOAT_EQ(hero().getPositionX(), 267.5f + 8.f);
    (void)food;
}

// At 70 from the food he has no need to walk. Ten attacks a second should give ten hits; one more
// or less is allowed because attacks can only fall on whole frames.
TEST_F(BattleScene, AutomaticAttacksComeAtTheBuffsRateAndIgnoreTheTapGap) {
    foodAt(500.f);
    heroAt(430.f);
    hits_.clear();
    // The auto-attack present: 10 attacks a second.
    hero().AddBuff({static_cast<std::int32_t>(bufftype::autoattack), -1, 300.f});
    seconds(1.f);
    ASSERT_GE(hits_.size(), 9u);
    EXPECT_LE(hits_.size(), 11u);
    for (const DamageEventData& hit : hits_) EXPECT_TRUE(hit.isAuto);
}

// The counter reads 1, 2, 3, 4, 0, 1 over six hits. The large hit points let the food outlast
// them, and no frame runs between the calls, which shows that the minimum gap between taps does
// not hold back automatic hits.
TEST_F(BattleScene, EveryHitCountsTowardTheFifthAndTheCountStartsOver) {
    Food& food = foodAt(500.f);
    heroAt(430.f);
    food.initFood(1000000, 1);
    hits_.clear();
    for (int i = 1; i <= 6; ++i) {
        hero().Attack(&food, true, false, false);
        EXPECT_EQ(hero().getAttackCount(), i % 5);
    }
    EXPECT_EQ(hits_.size(), 6u) << "automatic hits in one moment all land";
}

// The food is 120 to the right, so the swipe points the right way and only the jump can refuse it.
// That distance is also within reach, so he is idle after landing instead of setting off on foot.
TEST_F(BattleScene, NoDashWhileJumping) {
    foodAt(420.f);
    heroAt(300.f);
    hero().playAnimation(eANIMATION::jump, false);
    hits_.clear();
    hero().OnSwipe(eSWIPE::swipe_right);
    EXPECT_TRUE(hits_.empty());
    EXPECT_EQ(hero().getCurrentAnimation(), eANIMATION::jump);
    seconds(1.1f);
    EXPECT_EQ(hero().getCurrentAnimation(), eANIMATION::idle);
    EXPECT_TRUE(hero().isOnGround()) << "the jump lands where it started";
}

// No frame runs between these calls, so each check sees only what the guards in playAnimation
// decided, not a change made by the hero's own update.
TEST_F(BattleScene, AnimationGuards) {
    foodAt(500.f);
    heroAt(430.f);
    hero().playAnimation(eANIMATION::run, true);
    // Comparing the action itself shows more than comparing the animation's name: a restart would
    // leave the name the same but put another action under the tag.
    const eng::Action* running = hero().getActionByTag(kAnimationTag);
    hero().playAnimation(eANIMATION::run, true);
    EXPECT_EQ(hero().getActionByTag(kAnimationTag), running) << "a run is not restarted";

    hero().playAnimation(eANIMATION::dash_right, false);
    hero().playAnimation(eANIMATION::attack_combo2, false);
    EXPECT_EQ(hero().getCurrentAnimation(), eANIMATION::dash_right) << "no attack over a dash";
    hero().playAnimation(eANIMATION::run, true);
    EXPECT_EQ(hero().getCurrentAnimation(), eANIMATION::dash_right);
    hero().playAnimation(eANIMATION::dash_left, false);
    EXPECT_EQ(hero().getCurrentAnimation(), eANIMATION::dash_left) << "a dash replaces a dash";
    hero().playAnimation(eANIMATION::idle, true);
    EXPECT_EQ(hero().getCurrentAnimation(), eANIMATION::idle) << "idle replaces a dash";
    EXPECT_EQ(hero().getNumberOfRunningActions(), 1u) << "one animation at a time";
}

// An attack lasts 0.22 s at most, so 0.3 s is past its end whatever its pace. The food is within
// reach, so idle follows and not a run.
TEST_F(BattleScene, AnAttackAnimationReturnsToIdleAfterItsTime) {
    foodAt(500.f);
    heroAt(430.f);
    hero().playAnimation(eANIMATION::attack_combo4, false);
    EXPECT_TRUE(hero().currentAnimationIsAttack());
    seconds(0.3f);
    EXPECT_EQ(hero().getCurrentAnimation(), eANIMATION::idle);
}

// The frames of an attack are found once and kept; each attack still takes its own pace.
TEST_F(BattleScene, AnAttackPlayedAgainShowsTheSameFramesAtThePaceOfTheMoment) {
    foodAt(500.f);
    heroAt(430.f);
    const eng::Texture* firstFrame = nullptr;
    for (float gap : {0.2f, 0.05f, 0.12f}) {
        hero().playAnimation(eANIMATION::idle, true);
        seconds(gap);
        // The expected length is read before the attack is played, from the same time since the
        // last attack that the animation is to be paced by.
        const float pace = attackAnimationTime(hero().getTimeSinceAttack());
        hero().playAnimation(eANIMATION::attack_combo1, false);
        frame();
        ASSERT_TRUE(hero().getTexture());
        if (!firstFrame) firstFrame = hero().getTexture();
        EXPECT_EQ(hero().getTexture(), firstFrame) << "gap " << gap;
        // With the frame already run, this ends about one frame short of the pace, so the attack
        // must still be showing. The two frames after it cross the end, and he must be idle.
        seconds(pace - 2 * kFrame);
        EXPECT_EQ(hero().getCurrentAnimation(), eANIMATION::attack_combo1) << "gap " << gap;
        seconds(2 * kFrame);
        EXPECT_EQ(hero().getCurrentAnimation(), eANIMATION::idle) << "gap " << gap;
    }
}

// A frame of 1/60 s and one of half a second both move him 8, so his speed on screen follows the
// frame rate. Scaling the step by the frame time would change the game and fail here.
TEST_F(BattleScene, TheWalkIsCountedPerFrameNotPerSecond) {
    foodAt(800.f);
    heroAt(100.f);
    hero().playAnimation(eANIMATION::idle, true);
    for (float dt : {1.f / 60.f, 0.5f}) {
        const float before = hero().getPositionX();
        frame(dt);
        EXPECT_FLOAT_EQ(hero().getPositionX() - before, 8.f) << "frame of " << dt << " s";
        EXPECT_EQ(hero().getCurrentAnimation(), eANIMATION::run);
        EXPECT_FALSE(hero().isFlippedX());
    }
    // Walking on until the food is in reach, then idle.
    for (int i = 0; i < 200; ++i) frame();
    EXPECT_LE(800.f - hero().getPositionX(), 150.f);
    // He stops on the first step that brings him within 150, so he can be at most one step of 8
    // inside it. Here he has walked from 100 to 652, which leaves 148.
    EXPECT_GT(800.f - hero().getPositionX(), 142.f);
    EXPECT_EQ(hero().getCurrentAnimation(), eANIMATION::idle);
}

// From 0 toward a food at 800, eight steps reach 640, still 160 away; a ninth would leave only 80,
// so he is put at 651. From 990 toward 200, eight steps land on 350, exactly 150 away, and he
// stays there.
TEST_F(BattleScene, ADashTowardAFarFoodStopsJustInsideReach) {
    struct Case {
        float heroX, foodX, stopX;
    };
    // Steps of 80 that would end closer than 150 stop at 149; one that lands on 150 stays there.
    const Case cases[] = {{0.f, 800.f, 651.f}, {1000.f, 200.f, 349.f}, {990.f, 200.f, 350.f}};
    for (const Case& c : cases) {
        foodAt(c.foodX);
        heroAt(c.heroX);
        hero().playAnimation(eANIMATION::dash, true);
        const float before = hero().getPositionX();
        // A frame of a quarter second still moves him one step of 80, so the dash too is counted
        // per frame.
        frame(0.25f);
        EXPECT_FLOAT_EQ(std::fabs(hero().getPositionX() - before), 80.f);
        for (int i = 0; i < 20; ++i) frame();
        EXPECT_FLOAT_EQ(hero().getPositionX(), c.stopX) << "from " << c.heroX;
        EXPECT_EQ(hero().getCurrentAnimation(), eANIMATION::idle);
    }
}

/// Brings the day to its boss stage and clears the field, as when the boss has just died.
void reachTheEndOfTheDay() {
    DayManager& days = *DayManager::getInstance();
    while (!days.ReadyForNextDay()) days.AddDayLevel();
    FoodManager::getInstance()->OnDataReload();
}

// Both cases start facing left with the field empty and the day at its end. Without a swipe he
// runs right at 8 a frame and turns to face that way; with one he dashes at 80 and goes on facing
// left.
TEST_F(BattleScene, AfterTheBossTheHeroRunsOffAndADashRunsTenTimesFaster) {
    struct Case {
        bool swiped;
        eANIMATION animation;
        float step;
    };
    for (const Case c : {Case{false, eANIMATION::run, 8.f}, Case{true, eANIMATION::dash, 80.f}}) {
        reachTheEndOfTheDay();
        heroAt(300.f);
        hero().setFlippedX(true);
        if (c.swiped) hero().OnSwipe(eSWIPE::swipe_right);
        const float before = hero().getPositionX();
        frame();
        EXPECT_FLOAT_EQ(hero().getPositionX() - before, c.step) << "swiped: " << c.swiped;
        EXPECT_EQ(hero().getCurrentAnimation(), c.animation);
        // Running off he turns right; the dash keeps whatever way he faced.
        EXPECT_EQ(hero().isFlippedX(), c.swiped);

        const int day = DayManager::getInstance()->GetDayNumber();
        // The bound keeps the test from hanging if the day never changes. Even at 8 a frame, 200
        // frames cover 1600, more than the scene's width of 1000.
        for (int i = 0; i < 200 && DayManager::getInstance()->GetDayNumber() == day; ++i) frame();
        EXPECT_EQ(DayManager::getInstance()->GetDayNumber(), day + 1)
            << "past the right edge the next day begins";
        EXPECT_FALSE(FoodManager::getInstance()->NoFoodLeft()) << "swiped: " << c.swiped;
        // The new day has a food waiting and puts him beyond the left edge, so he enters the field
        // from there.
        EXPECT_LT(hero().getPositionX(), 0.f) << "swiped: " << c.swiped;
    }
}

// The field is emptied without ending the day, so there is neither a food to dash at nor a reason
// to run off. The dash stays on as his animation, and the first frame with a food takes him from
// 100 to 180.
TEST_F(BattleScene, ADashSwipeBetweenStagesWaitsForTheNextFood) {
    FoodManager::getInstance()->OnDataReload();
    heroAt(100.f);
    hero().OnSwipe(eSWIPE::swipe_right);
    EXPECT_EQ(hero().getCurrentAnimation(), eANIMATION::dash);
    frame();
    EXPECT_FLOAT_EQ(hero().getPositionX(), 100.f) << "no food and the day not over: he waits";
    foodAt(800.f);
    frame();
    EXPECT_FLOAT_EQ(hero().getPositionX(), 180.f);
}

TEST_F(BattleScene, ALevelUpSparklesEighteenParticlesThatGoAway) {
    heroAt(400.f);
    const auto particles = [this] {
        return std::count_if(game_->getChildren().begin(), game_->getChildren().end(),
                             [this](const auto& c) {
                                 // The friends stand at that depth too.
                                 return c->getLocalZOrder() == hero().getLocalZOrder() - 1 &&
                                        !dynamic_cast<const Friend*>(c.get());
                             });
    };
    // Starting from none means that the 18 counted next all come from the effect.
    ASSERT_EQ(particles(), 0);
    hero().ShowLevelUpEffect();
    EXPECT_EQ(particles(), 18);
    seconds(3.f);
    EXPECT_EQ(particles(), 0) << "each removes itself when it has faded";
}

TEST_F(BattleScene, TheFifthHitAddsAShareOfTheFoodsStartingHitPointsAtLeastOne) {
    // Rental item 25, the pressure cooker: fifth hit 1 % (and critical damage, which an air hit
    // never is). A food in the air takes exact air hits.
    hero().AddBuff({static_cast<std::int32_t>(bufftype::rental_item), 25, 1200.f});
    ASSERT_EQ(DataManager::getInstance()->GetTotalBuffEffectValue(buffeffect::fifth_hit), 1);
    struct Case {
        int maxHp, bonus;
    };
    for (const Case c : {Case{100000, 1000}, Case{10000, 100}, Case{20, 1}}) {
        Food& food = foodAt(500.f);
        food.setPositionY(Daddy::groundY() + 100.f);
        ASSERT_TRUE(food.IsInTheAir());
        food.initFood(c.maxHp, 1);
        while (hero().getAttackCount() != 0) hero().Attack(&food, true, false, false);
        std::vector<BigInteger> taken;
        for (int i = 0; i < 5; ++i) {
            const BigInteger before = food.GetHp();
            hero().Attack(&food, true, false, false);
            taken.push_back(before - food.GetHp());
        }
        EXPECT_EQ(taken[4] - taken[0], c.bonus) << "food of " << c.maxHp;
        EXPECT_EQ(taken[3], taken[0]);
    }
}

}  // namespace
