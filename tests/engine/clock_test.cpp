// SPDX-License-Identifier: MIT
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "engine/time/RandomEngine.h"

namespace {

using eng::Clock;

/// Runs one test with TZ=UTC and the system clock restored afterwards.
class ClockTest : public ::testing::Test {
  protected:
    ClockTest() {
        const char* tz = std::getenv("TZ");
        hadTz_ = tz != nullptr;
        if (tz) savedTz_ = tz;
        // tzset() has to follow each change of TZ, so that the C library's local time conversions
        // use the new zone.
        setenv("TZ", "UTC", 1);
        tzset();
    }
    ~ClockTest() override {
        Clock::instance().useSystemTime();
        if (hadTz_) {
            setenv("TZ", savedTz_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    bool hadTz_ = false;
    std::string savedTz_;
};

TEST_F(ClockTest, SystemTimeIsTheWallClockWithFractions) {
    Clock& clock = Clock::instance();
    EXPECT_FALSE(clock.isVirtual());
    // Whole seconds, so now() can lead by almost 1 even at once; the limit of 2 leaves room for
    // that.
    const double before = static_cast<double>(std::time(nullptr));
    const double now = clock.now();
    EXPECT_GE(now, before);
    EXPECT_LT(now, before + 2.0);
    clock.advance(1000.0);  // only virtual time can be moved
    EXPECT_LT(clock.now(), before + 2.0);
}

TEST_F(ClockTest, VirtualTimeMovesOnlyWithGameTime) {
    Clock& clock = Clock::instance();
    clock.useVirtualTime(1766448000.0);  // 2025-12-23 00:00:00 UTC
    EXPECT_TRUE(clock.isVirtual());
    EXPECT_EQ(clock.now(), 1766448000.0);
    // Doubles of this size are about 2.4e-7 apart, so sixtieths do not add up exactly and the
    // check needs a tolerance.
    for (int frame = 0; frame < 60; ++frame) clock.advance(1.0 / 60.0);
    EXPECT_NEAR(clock.now(), 1766448001.0, 1e-6);
    clock.advance(-5.0);  // never backwards
    EXPECT_NEAR(clock.now(), 1766448001.0, 1e-6);
    clock.useSystemTime();
    EXPECT_GT(clock.now(), 1.7e9);
}

TEST_F(ClockTest, LocalCalendarTimeOfTheClock) {
    Clock& clock = Clock::instance();
    clock.useVirtualTime(1766448000.0 + 13 * 3600 + 45 * 60 + 30.75);
    const eng::CalendarTime t = clock.localTime();
    EXPECT_EQ(t.year, 2025);
    EXPECT_EQ(t.month, 12);
    EXPECT_EQ(t.day, 23);
    EXPECT_EQ(t.hour, 13);
    EXPECT_EQ(t.minute, 45);
    EXPECT_EQ(t.second, 30);
    // Counted from 0: 23 December is the 357th day of 2025. Month and day count from 1.
    EXPECT_EQ(t.dayOfYear, 356);
    // -0.5 floors to -1, which is 23:59:59 on 31 December 1969; truncation would give 0 and the
    // year 1970.
    const eng::CalendarTime beforeEpoch = Clock::localTimeAt(-0.5);  // floors, not truncates
    EXPECT_EQ(beforeEpoch.year, 1969);
    EXPECT_EQ(beforeEpoch.second, 59);
}

TEST(RandomEngine, SeedingRepeatsTheSameDraws) {
    eng::seedRandomEngine(42);
    std::vector<std::uint32_t> first;
    for (int i = 0; i < 5; ++i) first.push_back(eng::randomEngine()());
    eng::seedRandomEngine(42);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(eng::randomEngine()(), first[i]);
    std::mt19937 reference(42);
    EXPECT_EQ(first[0], reference());  // it is the standard Mersenne twister
}

}  // namespace

namespace {

// A damaged or absurd time still makes a well-formed stamp and a calendar date, never an overflow.
TEST_F(ClockTest, TimesOutsideTheCalendarAreKeptToItsEnds) {
    // The ends are the years 1000 and 9999, which keep the stamp's year at four digits. Infinities
    // go to the nearer end, NaN becomes the epoch, and fractions are dropped.
    const struct {
        double time;
        const char* stamp;
    } cases[] = {
        {0.0, "19700101T000000Z"},
        {1735689600.5, "20250101T000000Z"},
        {253402300799.0, "99991231T235959Z"},
        {1e300, "99991231T235959Z"},
        {std::numeric_limits<double>::infinity(), "99991231T235959Z"},
        {-std::numeric_limits<double>::infinity(), "10000101T000000Z"},
        {std::numeric_limits<double>::quiet_NaN(), "19700101T000000Z"},
        {-5.0, "19691231T235955Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(eng::utcStamp(c.time), c.stamp);
        const eng::CalendarTime date = Clock::localTimeAt(c.time);
        EXPECT_GE(date.year, 1000);
        EXPECT_LE(date.year, 9999);
    }
}

}  // namespace
