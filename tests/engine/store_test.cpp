// SPDX-License-Identifier: MIT
#include "engine/store/SettingsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <map>

#include "engine/host/Host.h"
#include "tests/engine/TempFolder.h"

namespace {

using eng::SettingBytes;
using eng::SettingsStore;
using eng::SettingType;
using eng::SettingValue;

// Reads in binary mode so the bytes compare exactly. A file that cannot be opened gives an empty
// string, not an error.
std::string contentOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Looks at the folder's direct entries only, in no particular order, so callers should rely on the
// count or on a single match.
std::vector<std::filesystem::path> filesStartingWith(const std::filesystem::path& folder,
                                                     const std::string& prefix) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
    return found;
}

// One list serves both the writing and the checking loop. It favours edge values: the smallest
// 32-bit integer, empty text, empty bytes, a key outside ASCII, and text built with an explicit
// length so that it continues past its NUL.
const std::vector<std::pair<std::string, SettingValue>>& everyType() {
    static const std::vector<std::pair<std::string, SettingValue>> values = {
        {"vux_BgmMuteData", SettingValue(true)},
        {"vux_DayNumberData", SettingValue(std::int32_t{-2147483647 - 1})},
        {"vux_SnowTimeData", SettingValue(299.75f)},
        {"vux_LastPlayTimeData", SettingValue(1766448000.123456)},
        {"vux_CoinData", SettingValue(std::string("123456789012345678901234567890"))},
        {"vux_LastFoodHPData", SettingValue(std::string())},
        {"vux_GoldBoxLevelData", SettingValue(SettingBytes{1, 0, 0, 0, 0, 255, 7, 0})},
        {"vux_BuffInfoData", SettingValue(SettingBytes{})},
        {"unicode 한국어 日本語", SettingValue(std::string("text with \0 inside", 17))},
    };
    return values;
}

TEST(SettingsStore, EveryTypeSurvivesAFlushAndAReopen) {
    TempFolder dir;
    {
        SettingsStore store(dir / "settings.db");
        ASSERT_TRUE(store.isPersistent());
        for (const auto& [key, value] : everyType()) store.set(key, value);
        EXPECT_TRUE(store.flush());
        EXPECT_FALSE(store.hasUnflushedChanges());
    }
    SettingsStore reopened(dir / "settings.db");
    // Comparing the counts also catches extra keys, which the loop below would not notice.
    ASSERT_EQ(reopened.keys().size(), everyType().size());
    for (const auto& [key, value] : everyType()) {
        // Stops the test on a missing key, because the next line dereferences the result.
        ASSERT_NE(reopened.find(key), nullptr) << key;
        EXPECT_EQ(*reopened.find(key), value) << key;
    }
    EXPECT_TRUE(reopened.getBool("vux_BgmMuteData"));
    EXPECT_EQ(reopened.getInt("vux_DayNumberData"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reopened.getFloat("vux_SnowTimeData"), 299.75f);
    // Needs a real double: near 1.77e9 neighbouring floats are 128 apart, so a detour through
    // float would lose the fraction and more.
    EXPECT_EQ(reopened.getDouble("vux_LastPlayTimeData"), 1766448000.123456);
    // Thirty digits exceed a 64-bit integer, so this fails if the text is ever turned into a
    // number on its way through the file.
    EXPECT_EQ(reopened.getText("vux_CoinData"), "123456789012345678901234567890");
    EXPECT_EQ(reopened.getBytes("vux_GoldBoxLevelData"), (SettingBytes{1, 0, 0, 0, 0, 255, 7, 0}));
}

// Written changes leave their entries to the next ones, whatever key and kind of value those
// have: every flush must still write exactly what was set since the one before.
TEST(SettingsStore, FlushAfterFlushWritesWhatWasSetWhateverItsKind) {
    TempFolder dir;
    std::map<std::string, SettingValue> expected;
    {
        SettingsStore store(dir / "settings.db");
        const auto& values = everyType();
        for (std::size_t round = 0; round < values.size(); ++round) {
            // Each round sets keys in another order, with values that belonged to other keys.
            for (std::size_t i = 0; i <= round; ++i) {
                const std::string key = values[(round + i) % values.size()].first;
                const SettingValue& value = values[(round * 3 + i) % values.size()].second;
                store.set(key, value);
                expected[key] = value;
            }
            if (round % 3 == 2) {
                store.erase(values[round].first);
                expected.erase(values[round].first);
            }
            ASSERT_TRUE(store.flush()) << round;
        }
    }
    SettingsStore reopened(dir / "settings.db");
    ASSERT_EQ(reopened.keys().size(), expected.size());
    for (const auto& [key, value] : expected) {
        ASSERT_NE(reopened.find(key), nullptr) << key;
        EXPECT_EQ(*reopened.find(key), value) << key;
    }
}

TEST(SettingsStore, MissingKeysAndOtherKindsGiveTheDefault) {
    TempFolder dir;
    SettingsStore store(dir / "settings.db");
    EXPECT_FALSE(store.getBool("absent"));
    EXPECT_TRUE(store.getBool("absent", true));
    EXPECT_EQ(store.getInt("vux_DaddyDmgData", 1), 1);
    EXPECT_EQ(store.getFloat("vux_SnowTimeData", 300.f), 300.f);
    EXPECT_EQ(store.getDouble("absent"), 0.0);
    EXPECT_EQ(store.getText("absent"), "");
    EXPECT_TRUE(store.getBytes("absent").empty());

    store.setText("text", "12");
    store.setBytes("bytes", SettingBytes{1, 2});
    store.setInt("number", 3);
    // Text is not parsed: "12" read as an integer gives the caller's 5, not 12.
    EXPECT_EQ(store.getInt("text", 5), 5);
    EXPECT_EQ(store.getDouble("bytes", 0.5), 0.5);
    EXPECT_EQ(store.getText("number", "none"), "none");
    EXPECT_EQ(store.getBytes("text", SettingBytes{9}), SettingBytes{9});
}

// A value as written, and what each numeric getter must return for it.
struct CrossRead {
    SettingValue written;
    bool asBool;
    std::int32_t asInt;
    float asFloat;
    double asDouble;
};

TEST(SettingsStore, NumericKeysConvertBetweenNumericGetters) {
    // Integers truncate toward zero (-3.9 reads as -3) and clamp at the 32-bit limits (1e20 reads
    // as the maximum). The bool tests the value itself and not its integer form, so 0.1 is true
    // although it reads as 0.
    const std::vector<CrossRead> cases = {
        {SettingValue(0.1), true, 0, static_cast<float>(0.1), 0.1},
        {SettingValue(-3.9), true, -3, -3.9f, -3.9},
        {SettingValue(2.75f), true, 2, 2.75f, 2.75},
        {SettingValue(0.1f), true, 0, 0.1f, static_cast<double>(0.1f)},
        {SettingValue(std::int32_t{-7}), true, -7, -7.f, -7.0},
        {SettingValue(std::int32_t{0}), false, 0, 0.f, 0.0},
        {SettingValue(true), true, 1, 1.f, 1.0},
        {SettingValue(false), false, 0, 0.f, 0.0},
        {SettingValue(1e20), true, std::numeric_limits<std::int32_t>::max(), 1e20f, 1e20},
        {SettingValue(-1e20), true, std::numeric_limits<std::int32_t>::min(), -1e20f, -1e20},
    };
    TempFolder dir;
    {
        SettingsStore store(dir / "settings.db");
        for (std::size_t i = 0; i < cases.size(); ++i)
            store.set(std::string("k").append(std::to_string(i)), cases[i].written);
    }
    // Through the file, so the stored representation is what converts.
    SettingsStore store(dir / "settings.db");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string key = std::string("k").append(std::to_string(i));
        SCOPED_TRACE(key);
        EXPECT_EQ(store.getBool(key), cases[i].asBool);
        EXPECT_EQ(store.getInt(key), cases[i].asInt);
        EXPECT_EQ(store.getFloat(key), cases[i].asFloat);
        EXPECT_EQ(store.getDouble(key), cases[i].asDouble);
    }
}

TEST(SettingsStore, NotANumberReadsAsTheDefaultInteger) {
    TempFolder dir;
    SettingsStore store(dir / "settings.db");
    store.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    // NaN has no integer value, so the caller's 4 comes back, while the double getter still
    // returns the NaN. The store is not reopened here, so this covers the value in memory only.
    EXPECT_EQ(store.getInt("nan", 4), 4);
    EXPECT_TRUE(std::isnan(store.getDouble("nan")));
}

TEST(SettingsStore, KeysWithQuotesAndSqlAreJustKeys) {
    const std::vector<std::string> keys = {
        "'; DROP TABLE settings; --", "a\"b'c", "%", "_", "key WITH spaces", "\\", "?1", "",
        std::string("nul\0byte", 8)};
    TempFolder dir;
    {
        SettingsStore store(dir / "settings.db");
        // Values start at 10, so none equals the 0 that a missing key would read as.
        for (std::size_t i = 0; i < keys.size(); ++i)
            store.setInt(keys[i], static_cast<int>(i) + 10);
        store.setInt("plain", 1);
    }
    SettingsStore store(dir / "settings.db");
    // Keys that collapsed into one another, such as one cut at its NUL, would lower this count.
    EXPECT_EQ(store.keys().size(), keys.size() + 1);
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(store.getInt(keys[i]), static_cast<int>(i) + 10) << i;
    EXPECT_EQ(store.getInt("plain"), 1);
    EXPECT_EQ(store.getInt("p%"), 0);  // no pattern matching on keys
}

TEST(SettingsStore, EraseAndRewriteReachTheFile) {
    TempFolder dir;
    {
        SettingsStore store(dir / "settings.db");
        store.setInt("gone", 1);
        store.setInt("back", 1);
        store.setText("kept", "x");
        // Puts "gone" in the file first, so the erase below has to remove a stored entry and not
        // just a pending change.
        ASSERT_TRUE(store.flush());
        store.erase("gone");
        store.erase("back");
        store.setDouble("back", 2.5);  // the same key with another type
        EXPECT_FALSE(store.has("gone"));
        ASSERT_TRUE(store.flush());
    }
    SettingsStore store(dir / "settings.db");
    // The comparison covers order and type too: "back" comes first and is now a Double, though it
    // was first flushed as an integer.
    const std::vector<std::pair<std::string, SettingType>> expected = {
        {"back", SettingType::Double}, {"kept", SettingType::Text}};
    EXPECT_EQ(store.keys(), expected);
    EXPECT_EQ(store.getDouble("back"), 2.5);
}

TEST(SettingsStore, OnlyFlushedChangesAreInTheFile) {
    TempFolder dir;
    SettingsStore game(dir / "settings.db");
    game.setText("vux_CoinData", "100");
    ASSERT_TRUE(game.flush());
    game.setText("vux_CoinData", "250");
    game.setInt("vux_DayNumberData", 3);
    {
        // What a crash right now would leave behind: another reader of the same file.
        SettingsStore afterCrash(dir / "settings.db");
        EXPECT_EQ(afterCrash.getText("vux_CoinData"), "100");
        EXPECT_FALSE(afterCrash.has("vux_DayNumberData"));
    }
    // The first store is still open while others read the same path, so it must not keep them
    // locked out between flushes.
    ASSERT_TRUE(game.flush());
    SettingsStore later(dir / "settings.db");
    EXPECT_EQ(later.getText("vux_CoinData"), "250");
    EXPECT_EQ(later.getInt("vux_DayNumberData"), 3);
}

TEST(SettingsStore, AMissingFolderIsCreated) {
    TempFolder dir;
    const std::string path = dir / "not/yet/there/settings.db";
    {
        SettingsStore store(path);
        ASSERT_TRUE(store.isPersistent());
        store.setInt("vux_DayNumberData", 12);
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    const auto perms = std::filesystem::status(dir / "not/yet/there").permissions();
    // The mask drops special bits such as sticky, leaving the plain mode, which must be 0700 for
    // the innermost folder.
    EXPECT_EQ(perms & std::filesystem::perms::all, std::filesystem::perms::owner_all);
    EXPECT_EQ(SettingsStore(path).getInt("vux_DayNumberData"), 12);
}

TEST(SettingsStore, AFileThatIsNotAStoreIsMovedAsideAndTheStoreStartsEmpty) {
    const std::vector<std::pair<std::string, std::string>> unreadable = {
        {"text", "this is not a database, it is a note about coins\n"},
        {"zeros", std::string(8192, '\0') + "x"},
        {"torn header", std::string("SQLite format 3\0", 16) + std::string(200, '\x7f')},
    };
    for (const auto& [name, content] : unreadable) {
        SCOPED_TRACE(name);
        TempFolder dir;
        // The unnamed stream closes at the end of this statement, so the content is on disk before
        // the store opens it.
        std::ofstream(dir / "settings.db", std::ios::binary) << content;
        {
            SettingsStore store(dir / "settings.db");
            EXPECT_TRUE(store.isPersistent());
            EXPECT_TRUE(store.keys().empty());
            store.setInt("vux_DayNumberData", 5);
        }
        const auto aside = filesStartingWith(dir.path(), "settings.db.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        // The old file is kept byte for byte, not deleted or repaired.
        EXPECT_EQ(contentOf(aside[0]), content);
        EXPECT_EQ(SettingsStore(dir / "settings.db").getInt("vux_DayNumberData"), 5);
    }
}

TEST(SettingsStore, ADamagedPageInsideTheStoreIsFoundAndTheFileMovedAside) {
    TempFolder dir;
    const std::string path = dir / "settings.db";
    {
        SettingsStore store(path);
        // At least 20,000 bytes of values, enough to fill pages beyond the one overwritten below.
        for (int i = 0; i < 200; ++i)
            store.setText("key" + std::to_string(i), std::string(100, 'c'));
    }  // closing checkpoints the journal into the file
    {
        // Opening for both input and output keeps the existing content; output alone would
        // truncate the file.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        // Offset 8192 leaves the file header intact, so the file still looks like a database and
        // the damage shows only in its content.
        file.seekp(4096 * 2);
        const std::string garbage(4096, '\xab');
        file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    SettingsStore store(path);
    EXPECT_TRUE(store.keys().empty());
    EXPECT_EQ(filesStartingWith(dir.path(), "settings.db.corrupt-").size(), 1u);
}

TEST(SettingsStore, ADatabaseOfAnotherShapeIsMovedAside) {
    TempFolder dir;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "settings.db").c_str(), &db), SQLITE_OK);
    // A sound SQLite file whose settings table has unexpected columns is treated like a damaged
    // one.
    ASSERT_EQ(
        sqlite3_exec(db, "CREATE TABLE settings (name TEXT, data TEXT)", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    SettingsStore store(dir / "settings.db");
    EXPECT_TRUE(store.isPersistent());
    EXPECT_EQ(filesStartingWith(dir.path(), "settings.db.corrupt-").size(), 1u);
}

TEST(SettingsStore, ALockedStoreIsLeftAloneAndTheRunKeepsSettingsInMemory) {
    TempFolder dir;
    const std::string path = dir / "settings.db";
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // The table is created before the transaction begins; the exclusive lock then lasts until the
    // COMMIT below.
    ASSERT_EQ(sqlite3_exec(other, "CREATE TABLE t (x); BEGIN EXCLUSIVE; INSERT INTO t VALUES (1)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    {
        SettingsStore store(path);
        EXPECT_FALSE(store.isPersistent());
        store.setInt("still", 1);
        EXPECT_EQ(store.getInt("still"), 1);
        // Values stay readable for the run, but flush must admit that nothing reached the file.
        EXPECT_FALSE(store.flush());
    }
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Busy is not damaged: moving the file would take it away from its current user.
    EXPECT_TRUE(filesStartingWith(dir.path(), "settings.db.corrupt-").empty());
}

TEST(SettingsStore, TheSharedStoreLivesInThePlayersDataFolder) {
    TempFolder dir;
    eng::host::setDataDir(dir / "player");
    // Drops any shared store opened earlier, so the next use opens one in the new data folder.
    SettingsStore::closeShared();
    SettingsStore::shared().setText("vux_CubeData", "7");
    SettingsStore::closeShared();  // flushes
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "player/settings.db"));
    EXPECT_EQ(SettingsStore::shared().getText("vux_CubeData"), "7");
    // Closed before the data folder is reset, so later tests do not inherit a store from this
    // folder.
    SettingsStore::closeShared();
    eng::host::setDataDir("");
}

}  // namespace
