// SPDX-License-Identifier: MIT
// One hero hit's damage and kind, the fifth-hit bonus and the pace of the attack animations.
#include <gtest/gtest.h>

#include "battle/DaddyAnimation.h"
#include "battle/DaddyHit.h"
#include "core/Random.h"

namespace {

// These tests call the damage and animation functions directly with tables of values, so no scene
// or running game is needed. The hero built here gives the hit tests round numbers: a basic damage
// of 100 and bonuses in percent, so a dash or air hit does 200 and a critical one 500. Random
// draws come from one shared generator, so the tests that draw from it seed it first.
HeroHitInputs levelOneHero(float critChance) {
    HeroHitInputs in;
    in.basicDamage = 100;
    in.dashBonus = 100;  // dash_damage level 1
    in.airBonus = 100;   // air_damage level 1
    in.critBonus = 400;  // cri_damage level 1
    in.critChance = critChance;
    return in;
}

// Bonuses multiply and do not add up: with a 50 % damage buff a critical does 100 × 1.5 × 5 = 750,
// where adding the percentages would give 550. A dash at a food in the air gets the dash bonus
// only, 200 in all. On target, 75 + 25 makes a chance of 100, so that critical is certain.
TEST(DaddyHit, DamageAndKindByWhereTheFoodIsAndHowItWasHit) {
    struct Case {
        const char* what;
        float critChance;
        int damagePercent;
        bool inAir, isDash, onTarget;
        int damage;
        _damagetype type;
        bool critical;
    };
    const Case cases[] = {
        {"plain tap", 0.f, 0, false, false, false, 100, _damagetype::normal, false},
        {"critical tap", 100.f, 0, false, false, false, 500, _damagetype::critical, true},
        {"on target adds 25 points to 75", 75.f, 0, false, false, true, 500, _damagetype::critical,
         true},
        {"a food in the air is never critical", 100.f, 0, true, false, true, 200, _damagetype::air,
         false},
        {"a dash is never critical", 100.f, 0, false, true, false, 200, _damagetype::dash, false},
        {"a dash at a food in the air is a dash", 100.f, 0, true, true, false, 200,
         _damagetype::dash, false},
        {"damage buff first, bonus after", 100.f, 50, false, false, false, 750,
         _damagetype::critical, true},
        {"damage buff on a dash", 0.f, 900, false, true, false, 2000, _damagetype::dash, false},
    };
    // A chance of 0 still wins on a draw of exactly 0 (an unseeded generator's first), so the
    // draws are seeded.
    vuxutil::Random::seedWith(42);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The inputs are built anew for each case, so a damage buff set for one row does not carry
        // over to the next.
        HeroHitInputs in = levelOneHero(c.critChance);
        in.damagePercent = c.damagePercent;
        const HeroHit hit = computeHeroHit(in, c.inAir, c.isDash, c.onTarget);
        EXPECT_EQ(hit.damage, c.damage);
        EXPECT_EQ(hit.type, c.type);
        EXPECT_EQ(hit.critical, c.critical);
    }
}

TEST(DaddyHit, TheCriticalDrawIsMadeOnEveryHit) {
    // Whether or not a hit can be critical, it uses up one draw, so what follows stays the same.
    for (bool inAir : {false, true}) {
        vuxutil::Random::seedWith(42);
        computeHeroHit(levelOneHero(50.f), inAir, false, false);
        // This is the generator's next value after one hit. Below, the same seed followed by a
        // single getBool must give the same value, which holds only if the hit used exactly one
        // draw. A hit that skipped it in the air would shift the random results that follow.
        const float next = vuxutil::Random::getFloat(0.f, 1.f);
        vuxutil::Random::seedWith(42);
        vuxutil::Random::getBool(50.f);
        EXPECT_EQ(next, vuxutil::Random::getFloat(0.f, 1.f)) << "in the air: " << inAir;
    }
}

// The share is cut down to a whole number and then raised to at least 1: 10 % of 1999 is 199.9 and
// gives 199, while 5 % of 10 is 0.5 and gives 1. Even a food with 0 starting hit points yields 1.
TEST(DaddyHit, FifthHitAddsAShareOfTheStartingHitPointsAtLeastOne) {
    struct Case {
        int maxHp, percent, bonus;
    };
    const Case cases[] = {{1000, 5, 50}, {10, 5, 1}, {0, 5, 1}, {1999, 10, 199}};
    for (const Case& c : cases)
        EXPECT_EQ(fifthHitBonus(c.maxHp, c.percent), c.bonus) << c.maxHp << " at " << c.percent;
}

// The time since the last attack is held between 0.035 and 0.22 s: 0 gives 0.035, 0.1 stays as it
// is, and 3 gives 0.22.
TEST(DaddyAnimation, EachAttackLastsTheTimeSinceThePreviousOneKeptInRange) {
    struct Case {
        float since, lasts;
    };
    const Case cases[] = {{0.f, 0.035f}, {0.1f, 0.1f}, {0.22f, 0.22f}, {3.f, 0.22f}};
    for (eANIMATION a : {eANIMATION::attack_combo1, eANIMATION::attack_combo2,
                         eANIMATION::attack_combo3, eANIMATION::attack_combo4}) {
        // The delay is per picture, so it is multiplied by their number to get the length of the
        // whole attack. The four attacks must last equally long however many pictures they have.
        const auto frames = static_cast<float>(daddyAnimationFrames(a).size());
        for (const Case& c : cases)
            EXPECT_NEAR(frames * daddyAnimationDelay(a, c.since), c.lasts, 1e-6f)
                << static_cast<int>(a) << " after " << c.since;
    }
}

// Only attacks are paced by the time since the last one. The 1 s passed here is held to 0.22 s,
// which the seven pictures of the fourth combo share.
TEST(DaddyAnimation, FramesAndDelaysOfTheOtherAnimations) {
    struct Case {
        eANIMATION animation;
        std::size_t frames;
        const char* first;
        float delay;
    };
    const Case cases[] = {
        {eANIMATION::idle, 2, "idle_1.png", 0.2f},
        {eANIMATION::dash, 2, "dash_1.png", 0.01f},
        {eANIMATION::dash_break, 2, "dash_break1.png", 0.09f},
        {eANIMATION::run, 6, "run_1.png", 0.07f},
        {eANIMATION::jump, 2, "jump_1.png", 0.1f},
        {eANIMATION::dash_left, 2, "dash_1.png", 0.01f},
        {eANIMATION::attack_combo4, 7, "sword_attack_combo4_1.png", 0.22f / 7.f},
    };
    for (const Case& c : cases) {
        const auto names = daddyAnimationFrames(c.animation);
        // This must stop the test on a mismatch, since asking an empty list for its first name is
        // undefined.
        ASSERT_EQ(names.size(), c.frames);
        EXPECT_EQ(names.front(), c.first);
        EXPECT_FLOAT_EQ(daddyAnimationDelay(c.animation, 1.f), c.delay);
    }
    EXPECT_TRUE(daddyAnimationFrames(kNoFramesAnimation).empty());
    EXPECT_FLOAT_EQ(daddyAnimationDelay(kNoFramesAnimation, 1.f), 0.035f);
}

}  // namespace
