// SPDX-License-Identifier: MIT
// The hourly reward: from day 5 on, the first second of a new hour of the local clock gives the
// hero that hour's 20-minute time buff, once, with a notice; its effect comes from the Time Buff
// table by the buff's hour.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "battle/HourWatch.h"
#include "core/TextManager.h"
#include "daddy_coin_fixture.h"
#include "engine/scene/Label.h"
#include "engine/time/Clock.h"
#include "state/BuffTypes.h"
#include "state/DataManager.h"
#include "tests/core/TableSources.h"
#include "ui/Hud.h"
#include "world/DayManager.h"

namespace {

using eng::Clock;

/// Unix time of that local time of day on an ordinary day, far from any daylight-saving change.
double localClock(int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = 2026 - 1900;
    tm.tm_mon = 2;
    tm.tm_mday = 10;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    return static_cast<double>(std::mktime(&tm));
}

struct Look {
    int hour, minute, second;
    bool rewarded;
};

struct WatchCase {
    const char* name;
    std::vector<Look> looks;
};

TEST(HourWatch, OnlyTheFirstLookInTheFirstSecondOfANewHourCounts) {
    const WatchCase cases[] = {
        {"the first look only records its hour", {{10, 0, 0, false}, {10, 0, 0, false}}},
        {"five looks in the first second, one reward",
         {{9, 59, 59, false},
          {10, 0, 0, true},
          {10, 0, 0, false},
          {10, 0, 0, false},
          {10, 0, 0, false},
          {10, 0, 0, false},
          {10, 0, 1, false}}},
        {"a missed first second is not made up",
         {{9, 59, 59, false}, {10, 0, 1, false}, {10, 1, 0, false}}},
        {"half past is not an hour", {{10, 29, 59, false}, {10, 30, 0, false}}},
        {"midnight", {{23, 59, 59, false}, {0, 0, 0, true}}},
        {"every hour again",
         {{9, 59, 59, false}, {10, 0, 0, true}, {10, 59, 59, false}, {11, 0, 0, true}}},
    };
    for (const WatchCase& c : cases) {
        HourWatch watch;
        for (std::size_t i = 0; i < c.looks.size(); ++i) {
            const Look& look = c.looks[i];
            eng::CalendarTime time;
            time.hour = look.hour;
            time.minute = look.minute;
            time.second = look.second;
            EXPECT_EQ(watch.check(time), look.rewarded) << c.name << ", look " << i;
            EXPECT_EQ(watch.lastHourSeen(), look.hour);
        }
    }
}

class HourReward : public BattleScene {
  protected:
    void SetUp() override {
        BattleScene::SetUp();
        TextManager::getInstance()->SetLanguage(0);
        if (const char* tz = std::getenv("TZ")) savedTz_ = tz;
        listenForTimeBuffs();
    }
    void TearDown() override {
        Clock::instance().useSystemTime();
        savedTz_ ? setenv("TZ", savedTz_->c_str(), 1) : unsetenv("TZ");
        tzset();
        BattleScene::TearDown();
    }

    /// Counts every time buff the hero is given from now on.
    void listenForTimeBuffs() {
        gameevent::listen(
            gameevent::kBuffAdd,
            [this] {
                const std::vector<buffdata>& buffs = game_->getDaddy()->GetBuffs();
                if (!buffs.empty() && buffs.back().type == timeBuff()) ++timeBuffsGiven_;
            },
            0);
    }

    /// Game time and the clock together, frame by frame, as a run moves them.
    void play(double secondsOfPlay) {
        for (double t = 0.0; t < secondsOfPlay; t += kFrame) {
            Clock::instance().advance(kFrame);
            frame();
        }
    }

    std::vector<buffdata> timeBuffs() {
        std::vector<buffdata> out;
        for (const buffdata& b : hero().GetBuffs())
            if (b.type == timeBuff() && b.remaining > 0.f) out.push_back(b);
        return out;
    }

    std::string noticeText() const {
        const auto* notice = dynamic_cast<const eng::Label*>(game_->getChildByTag(Hud::kNoticeTag));
        return notice ? notice->getString() : std::string();
    }

    static std::int32_t timeBuff() { return static_cast<std::int32_t>(bufftype::time_buff); }

    int timeBuffsGiven_ = 0;
    std::optional<std::string> savedTz_;
};

TEST_F(HourReward, FromDayFiveTheNewHourGivesItsBuffOnce) {
    DayManager::getInstance()->changeToDay(4, 1);
    Clock::instance().useVirtualTime(localClock(9, 59, 59));
    play(3.0);
    EXPECT_EQ(timeBuffsGiven_, 0) << "no reward on day 4";
    EXPECT_TRUE(noticeText().empty());

    DayManager::getInstance()->changeToDay(5, 1);
    Clock::instance().useVirtualTime(localClock(9, 59, 59));
    play(3.0);
    EXPECT_EQ(timeBuffsGiven_, 1);
    const std::vector<buffdata> running = timeBuffs();
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(running[0].index, 10);
    // Given at the first look at 10:00:00, which comes within 0.2 s of it; the run ends at
    // 10:00:02.
    EXPECT_NEAR(running[0].remaining, 1198.1f, 0.2f);
    EXPECT_EQ(noticeText(), "On the hour! A free buff for 20 minutes.");

    play(60.0);  // on past 10:01
    EXPECT_EQ(timeBuffsGiven_, 1);
}

TEST_F(HourReward, TheHourIsTheLocalOne) {
    // Half an hour from UTC: the local full hours fall on the half hours of UTC.
    setenv("TZ", "IST-5:30", 1);
    tzset();
    DayManager::getInstance()->changeToDay(6, 1);
    Clock::instance().useVirtualTime(localClock(15, 59, 59));
    ASSERT_EQ(static_cast<long long>(localClock(16, 0, 0)) % 3600, 1800) << "UTC half past";
    play(2.0);
    ASSERT_EQ(timeBuffsGiven_, 1);
    EXPECT_EQ(timeBuffs().front().index, 16);

    Clock::instance().useVirtualTime(localClock(16, 29, 59));  // a full hour of UTC
    play(2.0);
    EXPECT_EQ(timeBuffsGiven_, 1);
}

TEST_F(HourReward, AGameStartedAgainWithinTheHourGetsNoSecondReward) {
    DayManager::getInstance()->changeToDay(5, 1);
    Clock::instance().useVirtualTime(localClock(13, 59, 59));
    play(1.5);
    ASSERT_EQ(timeBuffsGiven_, 1);

    // The game scene made again on the same store, within the same second.
    root_->removeChild(game_);
    eng::EventDispatcher::instance().removeAllListeners();
    game_ = startGame();
    ASSERT_TRUE(game_);
    root_->addChild(game_);
    listenForTimeBuffs();
    play(2.0);
    EXPECT_EQ(timeBuffsGiven_, 1);
    const std::vector<buffdata> running = timeBuffs();
    ASSERT_EQ(running.size(), 1u) << "the saved one came back";
    EXPECT_EQ(running[0].index, 14);
    EXPECT_LT(running[0].remaining, 1200.f - 2.f);
}

TEST_F(HourReward, TheBuffsEffectIsItsHoursRowOfTheTable) {
    const DataManager& data = *DataManager::getInstance();
    EXPECT_EQ(hero().GetCurrentTimeBuffHour(), -1);
    EXPECT_EQ(hero().GetCurrentTimeBuffEffect(), buffeffect::none);

    const ParsedTable table = readTableSource(tableSourcePath("timebuff.csv"));
    for (int hour : {0, 23}) {
        std::optional<int> effect, value;
        for (const TableRow& row : table.rows)
            if (wholeField(row, "time") == hour) {
                effect = wholeField(row, "effect index");
                value = wholeField(row, "effect value");
            }
        ASSERT_TRUE(effect && value) << "the shipped table has a row for " << hour;
        hero().AddBuff({timeBuff(), hour, 1200.f});
        frame();
        EXPECT_EQ(hero().GetCurrentTimeBuffHour(), hour);
        EXPECT_EQ(static_cast<int>(hero().GetCurrentTimeBuffEffect()), *effect);
        EXPECT_EQ(hero().GetCurrentTimeBuffValue(), *value);
        for (int e = 1; e <= 11; ++e)
            EXPECT_EQ(data.GetTotalBuffEffectValue(static_cast<buffeffect>(e)),
                      e == *effect ? *value : 0)
                << "hour " << hour << ", effect " << e;
    }

    // An hour with no row still gives the buff, which then does nothing.
    hero().AddBuff({timeBuff(), 24, 1200.f});
    frame();
    EXPECT_EQ(hero().GetCurrentTimeBuffHour(), 24);
    EXPECT_EQ(hero().GetCurrentTimeBuffEffect(), buffeffect::none);
    EXPECT_EQ(hero().GetCurrentTimeBuffValue(), 0);
    for (int e = 1; e <= 11; ++e)
        EXPECT_EQ(data.GetTotalBuffEffectValue(static_cast<buffeffect>(e)), 0) << e;
}

}  // namespace
