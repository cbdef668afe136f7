// SPDX-License-Identifier: MIT
#include "core/Random.h"

#include <gtest/gtest.h>

#include <vector>

#include <cstdint>
#include <cstdlib>
#include <set>

#include "core/MathUtil.h"
#include "engine/time/RandomEngine.h"

namespace {

/// lrand48 worked out from its definition: a 48-bit linear congruential generator seeded by
/// srand48 with (seed << 16) | 0x330E, returning the top 31 bits.
class Lrand48Model {
  public:
    // The seed is cut to 32 bits before the shift, so a negative long cannot set bits above the 48
    // that the state uses.
    explicit Lrand48Model(long seed)
        : state_(((static_cast<std::uint64_t>(seed) & 0xFFFFFFFFu) << 16) | 0x330Eu) {}
    long next() {
        // The product can exceed 64 bits, but unsigned arithmetic wraps modulo 2^64, which leaves
        // the low 48 bits correct, and the mask keeps just those.
        state_ = (state_ * 0x5DEECE66Du + 0xBu) & ((std::uint64_t{1} << 48) - 1);
        return static_cast<long>(state_ >> 17);
    }

  private:
    // Stays below 2^48 from the constructor on.
    std::uint64_t state_;
};

TEST(Random, IntegerDrawsAreLowPlusTheDrawModuloTheSpan) {
    vuxutil::Random::seedWith(20261223);
    Lrand48Model model(20261223);
    for (int i = 0; i < 200; ++i) {
        const int low = i - 100;
        // Spans run from 1 to 17 values. With a span of 1 the result is fixed, yet a draw must
        // still be used up, or every later comparison would be one step off.
        const int high = low + i % 17;
        EXPECT_EQ(vuxutil::Random::getInt(low, high), low + model.next() % (high - low + 1));
    }
}

TEST(Random, FloatDrawsFollowTheSinglePrecisionFormula) {
    vuxutil::Random::seedWith(77);
    Lrand48Model model(77);
    for (int i = 0; i < 200; ++i) {
        const float low = -3.5f + i;
        const float high = low + 0.25f * (i % 9 + 1);
        // volatile forces each step to be rounded to single precision. Wider intermediates could
        // change the last bit, and the comparison below is exact.
        const volatile float r = static_cast<float>(model.next());
        // The number of raw draws per unit of range: a width of 0.25 gives 2^31 / 0.25 =
        // 8589934592.
        const volatile float step = 2147483648.0f / (high - low);
        const float expected = low + r / step;
        EXPECT_EQ(vuxrandfloat(low, high), expected);
    }
}

TEST(Random, AFixedSeedGivesTheSameKnownDraws) {
    vuxutil::Random::seedWith(42);
    // Calling lrand48 directly shows that seedWith sets the C library's own generator and not a
    // private one.
    EXPECT_EQ(lrand48(), Lrand48Model(42).next());
    vuxutil::Random::seedWith(42);
    const int first[] = {vuxutil::Random::getInt(0, 99), vuxutil::Random::getInt(0, 99),
                         vuxutil::Random::getInt(0, 99)};
    vuxutil::Random::seedWith(42);
    for (int value : first) EXPECT_EQ(vuxutil::Random::getInt(0, 99), value);
}

TEST(Random, ARunGivenASeedReplaysTheSameDraws) {
    eng::seedRandomEngine(1234);
    auto draws = [] {
        // Each call seeds again, so the second list can match the first only if seed() arrives at
        // the same start both times.
        vuxutil::Random::seed();
        std::vector<int> out;
        for (int i = 0; i < 8; ++i) out.push_back(vuxutil::Random::getInt(0, 1000000, false));
        return out;
    };
    const auto first = draws();
    EXPECT_EQ(draws(), first) << "the chosen seed, not the clock, starts the draws";
}

TEST(Random, DrawsStayInTheirRanges) {
    vuxutil::Random::seedWith(5);
    for (bool useEngine : {false, true}) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            EXPECT_EQ(vuxutil::Random::getInt(5, 5, useEngine), 5);
            const int coin = vuxutil::Random::getInt(0, 1, useEngine);
            EXPECT_TRUE(coin == 0 || coin == 1);
            const int die = vuxutil::Random::getInt(-3, 3, useEngine);
            EXPECT_GE(die, -3);
            EXPECT_LE(die, 3);
            seen.insert(die);
            const float f = vuxutil::Random::getFloat(0.35f, 0.85f, useEngine);
            EXPECT_GE(f, 0.35f);
            EXPECT_LT(f, 0.85f);
        }
        EXPECT_EQ(seen.size(), 7u) << "every value of [-3, 3] comes up";
        // The span is 4294967296 values, which as a 32-bit modulus would wrap to 0, so it needs
        // wider arithmetic.
        const int whole = vuxutil::Random::getInt(INT32_MIN, INT32_MAX, useEngine);
        EXPECT_GE(whole, INT32_MIN);
    }
}

TEST(Random, ReversedBoundsDrawBetweenThem) {
    for (bool useEngine : {false, true}) {
        for (int i = 0; i < 200; ++i) {
            const int value = vuxutil::Random::getInt(5, 4, useEngine);  // would divide by zero
            EXPECT_TRUE(value == 4 || value == 5);
        }
    }
}

TEST(Random, EqualFloatBoundsGiveTheBoundWithoutADraw) {
    vuxutil::Random::seedWith(9);
    Lrand48Model model(9);
    EXPECT_EQ(vuxrandfloat(2.f, 2.f), 2.f);
    EXPECT_EQ(vuxutil::Random::getFloat(2.f, 2.f, true), 2.f);
    // This matches the model's first output, which proves that neither equal-bounds call above
    // used up a draw. Integer draws differ: they take one even when the bounds are equal.
    EXPECT_EQ(vuxutil::Random::getInt(0, 1000000), model.next() % 1000001);
}

TEST(Random, ChancesAreClampedToZeroAndOneHundred) {
    vuxutil::Random::seedWith(3);
    eng::seedRandomEngine(3);
    int trueAtZero = 0;
    int trueAtMinusFive = 0;
    for (int i = 0; i < 5000; ++i) {
        EXPECT_TRUE(vuxrandbool(100.f));
        EXPECT_TRUE(vuxrandbool(150.f));
        EXPECT_TRUE(vuxutil::Random::getBool(150.f, true));
        // A bool adds 0 or 1, so the counters hold how often an impossible chance came true.
        trueAtZero += vuxrandbool(0.f);
        trueAtMinusFive += vuxrandbool(-5.f);
    }
    EXPECT_EQ(trueAtZero, 0);
    EXPECT_EQ(trueAtMinusFive, 0);
}

TEST(Random, AChanceComparesWithAFloatDrawOfZeroToOneHundred) {
    vuxutil::Random::seedWith(11);
    Lrand48Model model(11);
    for (int i = 0; i < 500; ++i) {
        const float chance = static_cast<float>(i % 101);
        // Dividing by 2^31 / 100 scales the draw to 0..100. The largest draws round up to 100 in
        // single precision, and the >= below still lets a chance of 100 pass.
        const float draw = 0.f + static_cast<float>(model.next()) / (2147483648.0f / 100.f);
        EXPECT_EQ(vuxrandbool(chance), chance >= draw);
    }
}

// The effect stream: a generator of its own, started from the game's seed.
std::vector<int> effectInts(int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(vuxutil::EffectRandom::getInt(0, 1000000));
    return out;
}

TEST(EffectRandom, EffectDrawsLeaveTheGameDrawsWhereTheyWere) {
    vuxutil::Random::seedWith(42);
    Lrand48Model model(42);
    for (int i = 0; i < 50; ++i) {
        // Any number of effects between two game draws, of every kind of draw.
        for (int j = 0; j < i % 7; ++j) {
            vuxfxfloat(-5.f, 5.f);
            vuxfxbool(50.f);
            vuxutil::EffectRandom::getInt(240, 255);
        }
        EXPECT_EQ(vuxutil::Random::getInt(0, 1000000), model.next() % 1000001) << i;
    }
}

TEST(EffectRandom, TheGameSeedStartsItAndItDrawsOtherNumbersThanTheGame) {
    vuxutil::Random::seedWith(9);
    const std::vector<int> first = effectInts(20);
    vuxutil::Random::seedWith(9);
    EXPECT_EQ(effectInts(20), first) << "a seeded run replays its effects too";

    vuxutil::Random::seedWith(10);
    EXPECT_NE(effectInts(20), first) << "another seed, other effects";

    vuxutil::Random::seedWith(9);
    std::vector<int> game;
    for (int i = 0; i < 20; ++i) game.push_back(vuxutil::Random::getInt(0, 1000000));
    EXPECT_NE(game, first) << "the effect stream is not a copy of the game's";

    // A run given a seed on the command line seeds both from it.
    eng::seedRandomEngine(1234);
    vuxutil::Random::seed();
    const std::vector<int> chosen = effectInts(8);
    vuxutil::Random::seed();
    EXPECT_EQ(effectInts(8), chosen);
}

TEST(EffectRandom, DrawsKeepTheGameDrawsRules) {
    vuxutil::Random::seedWith(5);
    std::set<int> seen;
    int trueAtZero = 0;
    for (int i = 0; i < 2000; ++i) {
        const int die = vuxutil::EffectRandom::getInt(3, -3);  // reversed bounds are put in order
        EXPECT_GE(die, -3);
        EXPECT_LE(die, 3);
        seen.insert(die);
        const float f = vuxfxfloat(0.35f, 0.85f);
        EXPECT_GE(f, 0.35f);
        EXPECT_LT(f, 0.85f);
        EXPECT_TRUE(vuxfxbool(150.f));
        trueAtZero += vuxfxbool(-5.f);
    }
    EXPECT_EQ(seen.size(), 7u) << "every value of [-3, 3] comes up";
    EXPECT_EQ(trueAtZero, 0);
    EXPECT_EQ(vuxfxfloat(2.f, 2.f), 2.f);
}

// The expected values equal 90 minus the usual counterclockwise angle, taken in (0, 360]: left is
// 90 - 180 = -90 and down is 90 - 270 = -180. Directions just above right come close to 90, while
// right itself jumps to -270.
TEST(Angle, PointsFromUpClockwiseWithRightAtMinus270) {
    struct Case {
        eng::Vec2 to;
        float degrees;
    };
    const Case cases[] = {
        {{0.f, 10.f}, 0.f},      {{10.f, 10.f}, 45.f},     {{-10.f, 0.f}, -90.f},
        {{0.f, -10.f}, -180.f},  {{10.f, 0.f}, -270.f},    {{-10.f, 10.f}, -45.f},
        {{10.f, -10.f}, -225.f}, {{-10.f, -10.f}, -135.f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(vuxutil::Math::getAngle({0.f, 0.f}, c.to), c.degrees)
            << c.to.x << "," << c.to.y;
        // The same offset from another start must give the same angle, since only the difference
        // between the points counts.
        EXPECT_FLOAT_EQ(vuxutil::Math::getAngle({100.f, -50.f}, eng::Vec2(100.f, -50.f) + c.to),
                        c.degrees);
    }
    // The same point: atan2 gives 0, which is moved to 360.
    EXPECT_EQ(vuxutil::Math::getAngle({3.f, 3.f}, {3.f, 3.f}), -270.f);
}

}  // namespace
