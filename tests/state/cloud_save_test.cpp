// SPDX-License-Identifier: MIT
// The cloud copy of the save: its exact document, a save then a load through the game service
// giving back the whole game (with a backup of what it replaced), and documents from outside,
// damaged or hostile, that can neither crash the game nor plant a key of the wrong type.
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <set>
#include <string>

#include "app/GameFlow.h"
#include "battle/Daddy.h"
#include "core/TextManager.h"
#include "engine/store/StoreBackup.h"
#include "engine/time/Clock.h"
#include "platform/LocalGameService.h"
#include "rewards/GoldBoxManager.h"
#include "state/SaveBackups.h"
#include "state/SaveDocument.h"
#include "state/SoundManager.h"
#include "tests/engine/TempFolder.h"
#include "tests/state/FullSave.h"
#include "tests/state/StateFixture.h"
#include "world/DayManager.h"

namespace {

// Sends the saved game out as a JSON document and back in, and checks the settings store key by
// key afterwards. The full path runs from CloudSave or CloudLoad through a game service kept in
// the test's own data folder, whose answers arrive only when deliverPending is called. Other tests
// skip the service and hand a document straight to the scene's onGameData or the data manager's
// OnCloudLoadDone. Most start from writeFullSave followed by startGame, so that each key holds a
// value whose loss or change would show.
class CloudSaveTest : public StateFixture {
  protected:
    void SetUp() override {
        StateFixture::SetUp();
        auto owned = std::make_unique<LocalGameService>((dataDir_ / "cloud").string());
        // The raw pointer is taken before the move because GameService becomes the owner. It is
        // good until TearDown installs nullptr.
        service_ = owned.get();
        GameService::install(std::move(owned));
        service_->signIn();
    }
    void TearDown() override {
        GameService::install(nullptr);
        // The sound manager is a singleton and the full save mutes both channels, so they are
        // switched back on for the tests that follow.
        SoundManager::getInstance()->SetMusicMuted(false);
        SoundManager::getInstance()->SetEffectsMuted(false);
        StateFixture::TearDown();
    }

    /// Every value of the store whose key is the game's and whose type is the key's own; a test
    /// fails on any other.
    void expectOnlyTheGamesKeysOfTheirTypes(const char* when) {
        SCOPED_TRACE(when);
        for (const auto& [name, type] : store().keys()) {
            const savekey::KeyInfo* info = nullptr;
            for (const savekey::KeyInfo& k : savekey::kAllKeys)
                if (name == k.name) info = &k;
            // ASSERT leaves the helper here, since the next line reads through info.
            ASSERT_NE(info, nullptr) << "a key that is none of the game's: " << name;
            EXPECT_EQ(type, info->type) << name;
        }
    }

    LocalGameService* service_ = nullptr;
};

// The whole text is compared, so member order counts as well as values. Floats keep a fraction
// even when whole: 3.f goes out as 3.0. The fractions used, such as 0.5, 12.5 and 2400.25, are
// exact in binary, so the expected text does not depend on rounding.
TEST_F(CloudSaveTest, TheDocumentHoldsEveryKeyInItsOrderWithFractionsOnEveryFloat) {
    eng::SettingsStore& s = store();
    s.setText(savekey::kCoin, "12");
    s.setText(savekey::kCube, "3");
    for (int i = 0; i < 6; ++i) s.setInt(savekey::kDaddyLevels[i], i + 1);
    // Only the fifth friend is written; the other four must still appear, as 0.
    s.setInt(savekey::kFriendLevels[4], 5);
    s.setInt(savekey::kDayNumber, 2);
    s.setInt(savekey::kDayLevel, 3);
    s.setBytes(savekey::kGoldBoxLevel, savedblob::packInts(std::vector<std::int32_t>{5, 0}));
    s.setBytes(savekey::kGoldBoxRemain, savedblob::packFloats(std::vector{0.5f, 3.f}));
    // The record of an unknown type is not carried.
    const buffdata buffs[] = {{7, -1, 1.f}, {99, 4, 2.f}, {0, 3, 2400.25f}};
    s.setBytes(savekey::kBuffInfo, savedblob::packBuffs(buffs));
    s.setDouble(savekey::kLastPlayTime, 1767000000.25);
    s.setText(savekey::kLastFoodHP, "40");
    s.setInt(savekey::kDooDoongCount, 1);
    s.setBool(savekey::kBgmMute, true);
    s.setFloat(savekey::kSnowTime, 12.5f);
    EXPECT_EQ(WriteSaveDocument(s, 1),
              R"({"vux_CoinData":"12","vux_CubeData":"3","vux_DaddyDmgData":1,)"
              R"("vux_DaddyCriChanceData":2,"vux_DaddyCriDmgData":3,"vux_DaddyDashDmgData":4,)"
              R"("vux_DaddyAirDmgData":5,"vux_DaddyRebirthData":6,"vux_DaddyFriend1Data":0,)"
              R"("vux_DaddyFriend2Data":0,"vux_DaddyFriend3Data":0,"vux_DaddyFriend4Data":0,)"
              R"("vux_DaddyFriend5Data":5,"vux_DayNumberData":2,"vux_DayLevelData":3,)"
              R"("vux_GoldBoxLevelData":[5,0],"vux_GoldBoxRemainData":[0.5,3.0],)"
              R"("vux_BuffInfoData":[{"type":7,"index":-1,"remain":1.0},)"
              R"({"type":0,"index":3,"remain":2400.25}],"vux_LastPlayTimeData":1767000000.25,)"
              R"("vux_LastFoodHPData":"40","vux_DooDoongCount":1,"vux_BgmMuteData":true,)"
              R"("vux_SfxMuteData":false,"vux_SnowTimeData":12.5,"vux_LanguageData":1,)"
              R"("vux_CloudSaveTimeData":0.0})");
    // Keys never written go out as what they stand for.
    TempFolder fresh;
    eng::SettingsStore empty(fresh / "settings.db");
    // The second argument is the language written when the store holds none: 1 in the document
    // above, 2 here. The other defaults are not all zero: levels and days start at 1 and the snow
    // time at 300.
    const std::string blank = WriteSaveDocument(empty, 2);
    for (const char* part :
         {R"("vux_DaddyDmgData":1)", R"("vux_DaddyRebirthData":1)", R"("vux_DayNumberData":1)",
          R"("vux_DayLevelData":1)", R"("vux_SnowTimeData":300.0)", R"("vux_LanguageData":2)",
          R"("vux_CoinData":"")", R"("vux_GoldBoxLevelData":[])"})
        EXPECT_NE(blank.find(part), std::string::npos) << part;
}

TEST_F(CloudSaveTest, ASaveThenALoadGivesBackTheWholeGameAndKeepsWhatItReplaced) {
    writeFullSave(store());
    ASSERT_NE(startGame(), nullptr);
    data().SaveAllData();
    eng::Clock::instance().useVirtualTime(1767000000.0);
    data().CloudSave();
    service_->deliverPending();
    EXPECT_DOUBLE_EQ(store().getDouble(savekey::kCloudSaveTime), 1767000000.0);
    eng::SettingValues saved = valuesOf(store());

    // Play on: a rebirth changes nearly everything, and the settings change too.
    Rebirth();
    store().setInt(savekey::kLanguage, 0);
    store().setBool(savekey::kBgmMute, false);
    store().flush();
    TextManager::getInstance()->SetLanguage(0);
    eng::Clock::instance().useVirtualTime(1767000600.0);

    data().CloudLoad();
    service_->deliverPending();
    eng::Clock::instance().useSystemTime();

    const DataManager& d = data();
    EXPECT_EQ(d.GetCoin(), BigInteger("123456789012345678901234567890"));
    EXPECT_EQ(d.GetCube(), 77);
    EXPECT_EQ(d.GetDaddyLevel(daddy_button_type::basic_damage), 41);
    EXPECT_EQ(d.GetDaddyLevel(daddy_button_type::rebirth), 3);
    EXPECT_EQ(d.GetFriendLevel(4), 5);
    EXPECT_EQ(GoldBoxManager::getInstance()->GetGoldBoxLevel(0), 500);
    EXPECT_EQ(DayManager::getInstance()->GetDayNumber(), 150);
    EXPECT_EQ(DayManager::getInstance()->GetDayLevel(), 9);
    ASSERT_EQ(scene_->getDaddy()->GetBuffs().size(), 3u);
    EXPECT_EQ(scene_->getDaddy()->GetBuffType(1), static_cast<int>(bufftype::rental_item));
    EXPECT_EQ(TextManager::getInstance()->GetCurrentLanguage(), 2);
    EXPECT_TRUE(SoundManager::getInstance()->IsMusicMuted());
    EXPECT_TRUE(SoundManager::getInstance()->IsEffectsMuted());

    // Key by key the store is the one saved, types included; only the play time is now, or the
    // copy's when that is later (the last play time never goes back).
    EXPECT_DOUBLE_EQ(store().getDouble(savekey::kLastPlayTime),
                     std::max(std::get<double>(saved.at(savekey::kLastPlayTime)), 1767000600.0));
    eng::SettingValues loaded = valuesOf(store());
    saved.erase(savekey::kLastPlayTime);
    loaded.erase(savekey::kLastPlayTime);
    EXPECT_EQ(loaded, saved);
    EXPECT_EQ(eng::typeOf(*store().find(savekey::kSnowTime)), eng::SettingType::Float);
    EXPECT_FLOAT_EQ(store().getFloat(savekey::kSnowTime), 0.1f) << "out as a double, back a float";

    // What the load replaced is in backups/: the reborn game.
    const std::vector<std::string> backups = SavedGameBackups().list();
    ASSERT_EQ(backups.size(), 1u);
    const auto replaced = eng::readStoreFile(backups[0]);
    ASSERT_TRUE(replaced);
    EXPECT_EQ(std::get<std::string>(replaced->at(savekey::kCoin)), "0");
    EXPECT_EQ(std::get<std::int32_t>(replaced->at(savekey::kDayNumber)), 1);
    EXPECT_TRUE(warnings_.empty());
}

// An empty list and a missing member mean different things. The empty list replaces the three
// buffs with none and is stored as an empty blob under its key, while coins and day, not named in
// the document, stay as they were.
TEST_F(CloudSaveTest, AnEmptyBuffListLeavesNoBuffsAndMissingMembersKeepTheirValues) {
    writeFullSave(store());
    ASSERT_NE(startGame(), nullptr);
    ASSERT_EQ(scene_->getDaddy()->GetBuffs().size(), 3u);
    // The last argument is the error text, empty when the request succeeded.
    scene_->onGameData("load", "gamedata", R"({"vux_BuffInfoData":[],"vux_CubeData":"9"})", "");
    EXPECT_TRUE(scene_->getDaddy()->GetBuffs().empty());
    EXPECT_TRUE(store().has(savekey::kBuffInfo));
    EXPECT_TRUE(store().getBytes(savekey::kBuffInfo).empty());
    EXPECT_EQ(data().GetCube(), 9);
    EXPECT_EQ(data().GetCoin(), BigInteger("123456789012345678901234567890"));
    EXPECT_EQ(DayManager::getInstance()->GetDayNumber(), 150);
}

// The document also carries coins and a day, which must be ignored: under the name "savetime" only
// the cloud save time is taken, and no backup is made.
TEST_F(CloudSaveTest, TheSaveTimeDocumentGivesTheTimeAndNothingElse) {
    writeFullSave(store());
    ASSERT_NE(startGame(), nullptr);
    scene_->onGameData("load", "savetime",
                       R"({"vux_CloudSaveTimeData":1767000123.5,"vux_CoinData":"1",)"
                       R"("vux_DayNumberData":500})",
                       "");
    EXPECT_DOUBLE_EQ(store().getDouble(savekey::kCloudSaveTime), 1767000123.5);
    EXPECT_EQ(store().getText(savekey::kCoin), "123456789012345678901234567890");
    EXPECT_EQ(store().getInt(savekey::kDayNumber), 150);
    EXPECT_TRUE(SavedGameBackups().list().empty()) << "the save itself was not touched";
    // A failed answer changes nothing.
    scene_->onGameData("load", "savetime", R"({"vux_CloudSaveTimeData":5.0})", "offline");
    EXPECT_DOUBLE_EQ(store().getDouble(savekey::kCloudSaveTime), 1767000123.5);
}

// Depth 2 with square brackets gives "[[]]". With a space as the closing character the brackets
// are never closed.
std::string nested(int depth, char open, char close) {
    return std::string(static_cast<std::size_t>(depth), open) +
           std::string(static_cast<std::size_t>(depth), close);
}

std::string manyInts(int count) {
    std::string out = "[";
    for (int i = 0; i < count; ++i) out += (i ? ",1" : "1");
    return out + "]";
}

// Each record is well formed by itself, so the number of them is what makes the list unusual.
std::string manyBuffs(int count) {
    std::string out = "[";
    for (int i = 0; i < count; ++i)
        out += std::string(i ? "," : "") + R"({"type":9,"index":-1,"remain":5.0})";
    return out + "]";
}

TEST_F(CloudSaveTest, DamagedAndHostileDocumentsNeitherCrashNorPlantWrongTypes) {
    struct Case {
        const char* name;
        std::string text;
        /// The keys the document may change; every other keeps its value.
        std::set<std::string> changes;
        /// A sound document whose values load as they are: nothing to log.
        bool quiet = false;
    };
    const std::string digits(10000, '9');
    const Case cases[] = {
        {"not JSON", "vux_CoinData=5", {}},
        {"empty", "", {}},
        {"cut short", R"({"vux_CoinData":"5","vux_Cube)", {}},
        {"an array root", R"([{"vux_CoinData":"5"}])", {}},
        {"a string root", R"("vux_CoinData")", {}},
        {"null", "null", {}},
        {"every key of another kind",
         R"({"vux_CoinData":5,"vux_CubeData":["1"],"vux_DaddyDmgData":"41",)"
         R"("vux_DaddyCriChanceData":2.0,"vux_DaddyCriDmgData":true,"vux_DaddyDashDmgData":null,)"
         R"("vux_DaddyAirDmgData":3000000000,"vux_DaddyRebirthData":{"level":9},)"
         R"("vux_DaddyFriend1Data":-1e3,"vux_DaddyFriend2Data":[],"vux_DaddyFriend3Data":"",)"
         R"("vux_DaddyFriend4Data":false,"vux_DaddyFriend5Data":1.5,"vux_DayNumberData":"9",)"
         R"("vux_DayLevelData":[9],"vux_GoldBoxLevelData":[1.5,2],"vux_GoldBoxRemainData":["x"],)"
         R"("vux_BuffInfoData":[{"type":"7","index":-1,"remain":1.0}],)"
         R"("vux_LastPlayTimeData":"1767000000","vux_LastFoodHPData":40,)"
         R"("vux_DooDoongCount":true,"vux_BgmMuteData":1,"vux_SfxMuteData":"true",)"
         R"("vux_SnowTimeData":1e300,"vux_LanguageData":"ko","vux_CloudSaveTimeData":[1.0]})",
         {}},
        {"buff records of the wrong shape", R"({"vux_BuffInfoData":[7,-1,1.0]})", {}},
        {"amounts of 10,000 digits",
         R"({"vux_CoinData":")" + digits + R"(","vux_CubeData":")" + digits + R"("})",
         {savekey::kCoin, savekey::kCube},
         true},
        {"a number of 10,000 digits", R"({"vux_DayNumberData":)" + digits + "}", {}},
        {"NaN-like strings and tokens",
         R"({"vux_CoinData":"NaN","vux_CubeData":"-Infinity","vux_LastFoodHPData":"1e9"})",
         {savekey::kCoin, savekey::kCube, savekey::kLastFoodHP}},
        {"a bare NaN", R"({"vux_SnowTimeData":NaN})", {}},
        {"huge arrays",
         R"({"vux_GoldBoxLevelData":)" + manyInts(100000) + R"(,"vux_GoldBoxRemainData":)" +
             manyInts(100000) + R"(,"vux_BuffInfoData":)" + manyBuffs(100000) + "}",
         {}},
        {"unknown keys",
         std::string(R"({"evil":1,"vux_Evil":"x","":0,"vux_CoinData)") + std::string(1, '\0') +
             R"(x":"7","vux_coindata":"7"})",
         {}},
        {"deep nesting of arrays", R"({"vux_CoinData":)" + nested(200000, '[', ']') + "}", {}},
        {"deep nesting cut short", nested(200000, '[', ' '), {}},
        {"deep nesting of objects",
         [] {
             std::string s;
             for (int i = 0; i < 100000; ++i) s += R"({"a":)";
             s += "1";
             s += std::string(100000, '}');
             return s;
         }(),
         {}},
    };
    writeFullSave(store());
    ASSERT_NE(startGame(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const eng::SettingValues before = valuesOf(store());
        warnings_.clear();
        OnCloudLoadDone(c.text);
        expectOnlyTheGamesKeysOfTheirTypes(c.name);
        const eng::SettingValues after = valuesOf(store());
        for (const auto& [name, value] : before) {
            if (c.changes.count(name) || name == savekey::kLastPlayTime) continue;
            EXPECT_TRUE(after.at(name) == value) << name << " changed";
        }
        EXPECT_NE(warnings_.empty(), !c.quiet) << "a skipped member or document says so";
        // The game reloaded from it is whole: every level usable, a day on the field.
        const DataManager& d = data();
        for (int i = 0; i < 6; ++i)
            EXPECT_GE(d.GetDaddyLevel(static_cast<daddy_button_type>(i)), 1);
        EXPECT_GE(d.GetCoin(), 0);
        EXPECT_GE(DayManager::getInstance()->GetDayNumber(), 1);
        // Put the full save back for the next case.
        writeFullSave(store());
        data().LoadAllData();
    }
}

TEST_F(CloudSaveTest, EachSkippedMemberIsOneLogLineAndAFloodIsSummed) {
    writeFullSave(store());
    ASSERT_NE(startGame(), nullptr);
    OnCloudLoadDone(R"({"vux_CoinData":5,"not-ours":1,"vux_CubeData":"8"})");
    EXPECT_EQ(warningsMentioning("vux_CoinData"), 1);
    EXPECT_EQ(warningsMentioning("not-ours"), 1);
    EXPECT_EQ(data().GetCube(), 8) << "the good member of the same document is taken";

    std::string flood = "{";
    for (int i = 0; i < 5000; ++i)
        flood += (i ? "," : "") + (std::string("\"k").append(std::to_string(i)).append("\":1"));
    flood += "}";
    warnings_.clear();
    OnCloudLoadDone(flood);
    EXPECT_LE(warnings_.size(), 20u);
    EXPECT_EQ(warningsMentioning("4984 more members skipped"), 1);
}

}  // namespace
