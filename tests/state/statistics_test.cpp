// SPDX-License-Identifier: MIT
// The statistics: counted as play goes on, kept across a restart and a kill, the life's figures
// started over by a rebirth while the all-time ones stay, an older save counting from its first
// start on this version (and saying so), and the figures carried in the saved document.
#include <gtest/gtest.h>

#include "app/GameFlow.h"
#include "core/BigNum.h"
#include "engine/time/Clock.h"
#include "state/SaveDocument.h"
#include "state/SaveKeys.h"
#include "tests/state/StateFixture.h"
#include "world/DayManager.h"

namespace {

constexpr double kNow = 1767000000.0;

class StatisticsTest : public StateFixture {
  protected:
    void SetUp() override {
        StateFixture::SetUp();
        eng::Clock::instance().useVirtualTime(kNow);
    }
    void TearDown() override {
        eng::Clock::instance().useSystemTime();
        vuxutil::BigNum::setNotation(vuxutil::BigNum::Notation::letters);
        StateFixture::TearDown();
    }

    /// A little of everything counted.
    static void play(DataManager& d) {
        for (int i = 0; i < 3; ++i) d.CountTap();
        d.AddCoin(1500);
        d.AddCube(4);
        d.CountOfflineCoins(700);
        d.CountPresent();
        d.CountBoss();
        d.CountBoss();
        // Ten seconds of play or more write what changed.
        d.CountPlayTime(61.5f);
    }
};

TEST_F(StatisticsTest, AnOlderSaveStartsAtZeroSinceNowAndTheCountsSurviveARestartAndAKill) {
    // A save from before the statistics: progress, but none of their keys.
    store().setText(savekey::kCoin, "500");
    store().setInt(savekey::kDayNumber, 42);
    store().flush();
    DataManager& d = startData();
    const GameStats& fresh = d.GetStats();
    EXPECT_EQ(fresh.tapsAll, 0);
    EXPECT_EQ(fresh.coinsAll, 0) << "the coins it had were not counted as earned";
    EXPECT_DOUBLE_EQ(fresh.since, kNow) << "it says since when";
    EXPECT_EQ(fresh.bestDay, 42) << "the day it is on is a day reached";
    play(d);

    eng::Clock::instance().useVirtualTime(kNow + 3600.0);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "restart" : "kill");
        const GameStats& s = (run == 0 ? restart() : restartAfterKill()).GetStats();
        EXPECT_EQ(s.tapsLife, 3);
        EXPECT_EQ(s.tapsAll, 3);
        EXPECT_EQ(s.coinsLife, 1500);
        EXPECT_EQ(s.coinsAll, 1500);
        EXPECT_EQ(s.cubesAll, 4);
        EXPECT_DOUBLE_EQ(s.playSeconds, 61.5);
        EXPECT_EQ(s.offlineCoins, 700);
        EXPECT_EQ(s.presents, 1);
        EXPECT_EQ(s.bosses, 2);
        EXPECT_DOUBLE_EQ(s.since, kNow) << "the start of the counting does not move";
    }
}

TEST_F(StatisticsTest, CountsReachTheStoreEveryTenSecondsOfPlayNotEveryTap) {
    DataManager& d = startData();
    d.CountTap();
    d.CountPlayTime(DataManager::kStatSaveSeconds - 1.f);
    EXPECT_EQ(store().getInt(savekey::kStatTapsAll), 0) << "nothing yet written for a tap";
    d.CountPlayTime(1.f);
    EXPECT_EQ(store().getInt(savekey::kStatTapsAll), 1);
    EXPECT_DOUBLE_EQ(store().getDouble(savekey::kStatPlaySeconds), DataManager::kStatSaveSeconds);
}

TEST_F(StatisticsTest, ARebirthStartsTheLifeOverAndKeepsTheAllTimeFigures) {
    ASSERT_TRUE(startGame());
    store().setInt(savekey::kDayNumber, 120);
    DataManager& d = data();
    play(d);
    d.SaveDayData();
    Rebirth();
    auto check = [](const GameStats& s, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(s.tapsLife, 0);
        EXPECT_EQ(s.coinsLife, 0);
        EXPECT_EQ(s.cubesLife, 0);
        EXPECT_EQ(s.tapsAll, 3);
        EXPECT_EQ(s.coinsAll, 1500);
        EXPECT_EQ(s.cubesAll, 4);
        EXPECT_EQ(s.bosses, 2);
        EXPECT_GE(s.bestDay, DayManager::getInstance()->GetDayNumber());
    };
    check(d.GetStats(), "after the rebirth");
    EXPECT_EQ(d.GetDaddyLevel(daddy_button_type::rebirth) - 1, 1) << "the rebirths counted";
    check(restartAfterKill().GetStats(), "after a kill right after it");
}

TEST_F(StatisticsTest, TheDocumentCarriesTheFiguresAndTheNotationAndAnOldDocumentLeavesThemBe) {
    DataManager& d = startData();
    play(d);
    store().setInt(savekey::kNotation, 2);
    store().flush();
    const std::string document = WriteSaveDocument(store(), 0);
    EXPECT_NE(document.find("\"vux_StatTapsAllData\":3"), std::string::npos) << document;
    EXPECT_NE(document.find("\"vux_NotationData\":2"), std::string::npos);
    // The added members come after every earlier one: an older reader meets them last.
    EXPECT_GT(document.find("vux_NotationData"), document.find("vux_CloudSaveTimeData"));

    const auto values = ReadSaveDocument(document, savekey::kAllKeys);
    ASSERT_TRUE(values);
    // Another device's figures first, then the document over them.
    GameStats other;
    other.since = kNow;
    other.save(store());
    store().setInt(savekey::kNotation, 0);
    WriteSavedValues(store(), *values);
    const GameStats& restored = restart().GetStats();
    EXPECT_EQ(restored.tapsAll, 3);
    EXPECT_EQ(restored.offlineCoins, 700);
    EXPECT_EQ(vuxutil::BigNum::notation(), vuxutil::BigNum::Notation::scientific);
}

}  // namespace
