// SPDX-License-Identifier: MIT
// Rebirth on a running game: what it keeps and what it resets, the bonus that grows by 300 % a
// life, and a store that holds either the whole rebirth or none of it, whenever the game dies.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/GameFlow.h"
#include "battle/CoinManager.h"
#include "battle/Daddy.h"
#include "battle/FoodManager.h"
#include "core/TextManager.h"
#include "engine/store/StoreBackup.h"
#include "rewards/GoldBoxManager.h"
#include "state/GameEvents.h"
#include "state/SaveKeys.h"
#include "state/SavedBlobs.h"
#include "tests/state/RecordingAnalytics.h"
#include "tests/state/StateFixture.h"
#include "world/DayManager.h"

namespace {

namespace fs = std::filesystem;

// Hero levels in the order of daddy_button_type: index 0 is the basic damage, 1 the critical
// chance, 2 the critical damage and 5 the rebirth level, which starts at 1 and not 0.
const std::array<int, 6> kHeroBefore{40, 10, 20, 15, 12, 1};
const std::array<int, 5> kFriends{3, 2, 1, 0, 5};

// Runs a rebirth on a prepared late game and looks at it from three sides: the managers in memory,
// the store's files copied at a chosen moment, and the analytics events. startLateGame must come
// first in a test, since it writes the save, starts the game from it and clears what the start
// itself logged.
class RebirthTest : public StateFixture {
  protected:
    void SetUp() override {
        StateFixture::SetUp();
        // The recorder writes into events_ and dispatches_ of this fixture. Analytics takes
        // ownership of it, so the raw pointer kept here is good only until the next install.
        auto analytics = std::make_unique<RecordingAnalytics>(events_, dispatches_);
        analytics_ = analytics.get();
        Analytics::install(std::move(analytics));
    }
    void TearDown() override {
        // The recorder goes before the fixture does, because it holds references to the fixture's
        // members and must not log into them afterwards.
        Analytics::install(nullptr);
        StateFixture::TearDown();
    }

    /// A game on day 120 with a bit of everything a rebirth keeps or resets.
    DataManager& startLateGame() {
        // The balances are stored as text, since a coin count can outgrow the integer types.
        store().setText(savekey::kCoin, "987654321987654321");
        store().setText(savekey::kCube, "77");
        for (int i = 0; i < 6; ++i) store().setInt(savekey::kDaddyLevels[i], kHeroBefore[i]);
        for (int i = 0; i < 5; ++i) store().setInt(savekey::kFriendLevels[i], kFriends[i]);
        // There are 31 gold boxes. Two have a level above 0, one at the start and one further in,
        // so a reset that touches just the first box is noticed.
        std::vector<std::int32_t> boxes(31, 0);
        boxes[0] = 50;
        boxes[3] = 2;
        store().setBytes(savekey::kGoldBoxLevel, savedblob::packInts(boxes));
        // The parentheses matter: they make 31 floats of 0.5, where braces would make a list of
        // two values.
        store().setBytes(savekey::kGoldBoxRemain, savedblob::packFloats(std::vector(31, 0.5f)));
        // Three buffs that a rebirth takes away. Together they give a damage bonus of 900 %, so
        // the 300 % checked later can't be a leftover of them.
        const buffdata running[] = {{8, -1, 50.f}, {0, 3, 2400.f}, {9, -1, 20.f}};
        store().setBytes(savekey::kBuffInfo, savedblob::packBuffs(running));
        store().setInt(savekey::kDayNumber, 120);
        store().setInt(savekey::kDayLevel, 5);
        store().setInt(savekey::kDooDoongCount, 3);
        store().setFloat(savekey::kSnowTime, 12.5f);
        store().setBool(savekey::kBgmMute, true);
        store().setInt(savekey::kLanguage, 2);
        // The old game has to be in the files before the rebirth starts, because the kill tests
        // compare the files with it.
        store().flush();
        // EXPECT and not ASSERT: a gtest ASSERT returns without a value, which this function,
        // returning a reference, can't do.
        EXPECT_NE(startGame(), nullptr);
        // Starting the game may log and dispatch too; from here on the lists hold what the test
        // itself causes.
        events_.clear();
        dispatches_ = 0;
        return data();
    }

    /// The store's values as a game killed at this moment leaves them in its files.
    eng::SettingValues filesNow(const std::string& name) {
        // Give a new name for each call: fs::copy_file throws when the target is already there.
        const fs::path copy = dataDir_ / name;
        fs::create_directories(copy);
        // The write-ahead log is copied too, since committed changes can sit in it before they
        // reach the main file. It may be absent, hence the check.
        for (const char* file : {"settings.db", "settings.db-wal"})
            if (fs::exists(dataDir_ / file)) fs::copy_file(dataDir_ / file, copy / file);
        // Reading the copy leaves the running game's own store undisturbed.
        auto values = eng::readStoreFile((copy / "settings.db").string());
        EXPECT_TRUE(values);
        return values ? *values : eng::SettingValues{};
    }

    /// The rebirth's own events, in order (the day change logs its own too).
    std::vector<LoggedEvent> rebirthEvents() const {
        std::vector<LoggedEvent> out;
        for (const LoggedEvent& e : events_)
            if (e.category == "rebirth" || e.category == "daddy level up") out.push_back(e);
        return out;
    }

    std::vector<LoggedEvent> events_;
    int dispatches_ = 0;
    RecordingAnalytics* analytics_ = nullptr;
};

// The sum over the hero's running buffs, so it shows a leftover buff as well as a wrong rebirth
// bonus.
int damageBonus() {
    return DataManager::getInstance()->GetTotalBuffEffectValue(buffeffect::damage_percent);
}

TEST_F(RebirthTest, KeepsTheCubeSideAndResetsTheCoinSide) {
    DataManager& d = startLateGame();
    ASSERT_EQ(DayManager::getInstance()->GetDayNumber(), 120);
    Rebirth();

    const auto checkGame = [&](const DataManager& g, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(g.GetCoin(), 0);
        EXPECT_EQ(g.GetCube(), 77);
        const std::array<int, 6> heroAfter{1, 1, 20, 15, 12, 2};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(g.GetDaddyLevel(static_cast<daddy_button_type>(i)), heroAfter[i]) << i;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(g.GetFriendLevel(i), kFriends[i]) << i;
        for (int box = 0; box < 31; ++box)
            EXPECT_EQ(GoldBoxManager::getInstance()->GetGoldBoxLevel(box), 0) << box;
    };
    checkGame(d, "in the running game");
    Daddy* hero = scene_->getDaddy();
    ASSERT_EQ(hero->GetBuffs().size(), 1u) << "rental and present buffs are gone";
    EXPECT_EQ(hero->GetBuffType(0), static_cast<int>(bufftype::rebirth_buff));
    EXPECT_EQ(damageBonus(), 300);
    const DayManager& days = *DayManager::getInstance();
    EXPECT_EQ(days.GetDayNumber(), 1);
    EXPECT_EQ(days.GetDayLevel(), 1);
    EXPECT_EQ(days.GetDooDoongCount(), 0);
    EXPECT_EQ(CoinManager::getInstance()->GetActiveCount(), 0u);
    ASSERT_NE(FoodManager::getInstance()->GetCurrentFood(), nullptr) << "day 1's first food";
    EXPECT_EQ(store().getText(savekey::kLastFoodHP),
              FoodManager::getInstance()->GetCurrentFood()->GetHp().toString());
    EXPECT_EQ(TextManager::getInstance()->GetCurrentLanguage(), 2);

    // Killed right after: the files hold the rebirth, and a new start plays it.
    const DataManager& again = restartAfterKill();
    checkGame(again, "after a kill and a new start");
    EXPECT_EQ(store().getInt(savekey::kDayNumber), 1);
    EXPECT_EQ(store().getInt(savekey::kDayLevel), 1);
    EXPECT_EQ(store().getInt(savekey::kDooDoongCount), 0);
    EXPECT_EQ(savedblob::unpackBuffs(store().getBytes(savekey::kBuffInfo)).size(), 1u);
    EXPECT_TRUE(store().getBool(savekey::kBgmMute)) << "settings stay";
    EXPECT_EQ(store().getInt(savekey::kLanguage), 2);
}

TEST_F(RebirthTest, TheGameDiesBeforeOrAfterTheWholeRebirthNeverInside) {
    startLateGame();
    std::vector<eng::SettingValues> midway;
    const auto killHere = [&] {
        midway.push_back(filesNow("mid-" + std::to_string(midway.size())));
    };
    // Half way through, the new bonus is added (and saved), day 1 begins (and logs it), and
    // last the level-up is logged: a kill at any of these moments must find the old game whole.
    gameevent::listen(gameevent::kBuffAdd, killHere, 0);
    analytics_->setOnEvent([&](const LoggedEvent& e) {
        if (e.category == "day change" || e.category == "daddy level up") killHere();
    });
    Rebirth();
    analytics_->setOnEvent({});
    ASSERT_EQ(midway.size(), 3u);
    for (const eng::SettingValues& mid : midway) {
        EXPECT_EQ(std::get<std::string>(mid.at(savekey::kCoin)), "987654321987654321");
        EXPECT_EQ(std::get<std::int32_t>(mid.at(savekey::kDayNumber)), 120);
        EXPECT_EQ(std::get<std::int32_t>(mid.at(savekey::kDaddyLevels[0])), 40);
        EXPECT_EQ(
            savedblob::unpackBuffs(std::get<eng::SettingBytes>(mid.at(savekey::kBuffInfo))).size(),
            3u);
    }
    const eng::SettingValues after = filesNow("after");
    EXPECT_EQ(std::get<std::string>(after.at(savekey::kCoin)), "0");
    EXPECT_EQ(std::get<std::int32_t>(after.at(savekey::kDayNumber)), 1);
    EXPECT_EQ(std::get<std::int32_t>(after.at(savekey::kDaddyLevels[0])), 1);
    EXPECT_EQ(std::get<std::int32_t>(after.at(savekey::kDaddyLevels[5])), 2);
    EXPECT_EQ(std::get<float>(after.at(savekey::kSnowTime)), 0.f);
    const auto boxes =
        savedblob::unpackInts(std::get<eng::SettingBytes>(after.at(savekey::kGoldBoxLevel)));
    EXPECT_EQ(boxes, std::vector<std::int32_t>(31, 0));
}

TEST_F(RebirthTest, EachLifeAddsThreeHundredPercentAndIsLogged) {
    startLateGame();
    EXPECT_EQ(damageBonus(), 900) << "the power present's, which the rebirth takes";
    Rebirth();
    EXPECT_EQ(damageBonus(), 300);
    const std::vector<LoggedEvent> first{{"rebirth", "at day  120", "rebirth count 0", 0},
                                         {"daddy level up", "rebirth", "rebirth count 0", 0}};
    EXPECT_EQ(rebirthEvents(), first);
    EXPECT_GE(dispatches_, 1);

    events_.clear();
    Rebirth();
    EXPECT_EQ(damageBonus(), 600);
    EXPECT_EQ(data().GetDaddyLevel(daddy_button_type::rebirth), 3);
    ASSERT_EQ(scene_->getDaddy()->GetBuffs().size(), 1u)
        << "one bonus buff, its value follows the level";
    const std::vector<LoggedEvent> second{{"rebirth", "at day  1", "rebirth count 1", 0},
                                          {"daddy level up", "rebirth", "rebirth count 1", 1}};
    EXPECT_EQ(rebirthEvents(), second);
}

}  // namespace
