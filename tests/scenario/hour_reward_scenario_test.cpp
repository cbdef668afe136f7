// SPDX-License-Identifier: MIT
// The real game left running across a full hour of the local clock on day 6: the hour's time
// buff reaches the store, in the time zone of the run and in one half an hour off UTC.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "state/SaveKeys.h"
#include "tests/scenario/GameRun.h"
#include "tests/scenario/StoredBuffs.h"

namespace scenario {
namespace {

/// The first full hour of the local clock after `unixSeconds`.
long long nextLocalFullHour(long long unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    tm.tm_min = 0;
    tm.tm_sec = 0;
    tm.tm_hour += 1;
    tm.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&tm));
}

int localHourAt(long long unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm.tm_hour;
}

/// Runs one test in a time zone (none: the one the test was started in), for the game too.
class HourRewardScenario : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) savedTz_ = tz;
        if (GetParam()[0] != '\0') setenv("TZ", GetParam(), 1);
        tzset();
    }
    void TearDown() override {
        savedTz_ ? setenv("TZ", savedTz_->c_str(), 1) : unsetenv("TZ");
        tzset();
    }
    std::optional<std::string> savedTz_;
};

TEST_P(HourRewardScenario, SeventySecondsAcrossTheHourOnDaySixGiveItsTimeBuff) {
    Player player;
    ASSERT_EQ(player.set(savekey::kDayNumber, "int", "6"), 0);
    ASSERT_EQ(player.set(savekey::kCube, "text", "40"), 0);
    const long long hour = nextLocalFullHour(kClock);
    Session run(70.0);
    run.clock = hour - 60;
    ASSERT_EQ(player.play(run), 0);

    std::vector<buffdata> timeBuffs;
    for (const buffdata& b : storedBuffs(player.dump()))
        if (b.type == static_cast<std::int32_t>(bufftype::time_buff)) timeBuffs.push_back(b);
    ASSERT_EQ(timeBuffs.size(), 1u);
    EXPECT_EQ(timeBuffs[0].index, localHourAt(hour));
    // Given at the hour, 10 s before the end; the list reached the store within the last 5 s.
    EXPECT_GE(timeBuffs[0].remaining, 1200.f - 10.f - 0.3f);
    EXPECT_LE(timeBuffs[0].remaining, 1200.f - 10.f + 5.3f);
}

INSTANTIATE_TEST_SUITE_P(TimeZones, HourRewardScenario, ::testing::Values("", "IST-5:30"),
                         [](const ::testing::TestParamInfo<const char*>& zone) {
                             return zone.param[0] == '\0' ? std::string("OfTheRun")
                                                          : std::string("HalfAnHourOffUtc");
                         });

}  // namespace
}  // namespace scenario
