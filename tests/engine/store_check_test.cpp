// SPDX-License-Identifier: MIT
// A store is trusted only after the full check: the integrity check (the quick check misses an
// index that no longer matches its table) and the schema (the settings table alone). What fails
// is tried without its log, then set aside for the newest backup that passes; the store says
// which, so the player can be told.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/files/FileUtils.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/StoreAccess.h"
#include "engine/store/StoreBackup.h"
#include "tests/engine/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Kind = eng::StoreRescue::Kind;

std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void exec(const std::string& path, const std::vector<std::string>& statements,
          bool keepLog = false) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    for (const std::string& sql : statements)
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    // A kill: the log stays beside the file, never folded into it.
    if (keepLog) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
}

class StoreCheckTest : public ::testing::Test {
  protected:
    std::string store() const { return folder_ + "/settings.db"; }
    std::string backups() const { return folder_ + "/backups"; }

    /// A player's folder of its own: the store on day 4, with one backup of day 3.
    void newPlayer() {
        folder_ = dir_ / ("player-" + std::to_string(++players_));
        {
            eng::SettingsStore s(store());
            s.setInt("day", 3);
        }
        ASSERT_FALSE(eng::StoreBackups(backups()).add(store(), 1767000000.0).empty());
        eng::SettingsStore s(store());
        s.setInt("day", 4);
    }
    void SetUp() override { newPlayer(); }

    TempFolder dir_;
    std::string folder_;
    int players_ = 0;
};

TEST_F(StoreCheckTest, WhatFailsTheFullCheckIsSetAsideAndTheNewestGoodCopyComesBack) {
    const std::string seed = contentOf(std::string(YARVEL_SOURCE_DIR) +
                                       "/tests/fuzz/corpus/store_file/"
                                       "regression-store-copied-over-a-live-log");
    const std::size_t length = static_cast<unsigned char>(seed[1]) |
                               static_cast<std::size_t>(static_cast<unsigned char>(seed[2])) << 8;
    struct Case {
        const char* name;
        std::function<void(const std::string& store)> make;
        Kind rescue;
        int day;  ///< 0: none saved
    };
    const std::vector<Case> cases = {
        {"its own log, left by a kill",
         [](const std::string& s) {
             exec(s,
                  {"PRAGMA journal_mode = WAL", "UPDATE settings SET value = 5 WHERE key = 'day'"},
                  true);
         },
         Kind::None, 5},
        {"another database's log",
         [&](const std::string& s) {
             const std::string other = folder_ + "/other.db";
             exec(other,
                  {"PRAGMA journal_mode = WAL", "PRAGMA wal_autocheckpoint = 0",
                   "CREATE TABLE notes (x)", "INSERT INTO notes VALUES (1)"},
                  true);
             fs::copy_file(other + "-wal", s + "-wal", fs::copy_options::overwrite_existing);
         },
         Kind::LogSetAside, 4},
        {"a store copied over a file whose log was there: an index that misses its rows",
         [&](const std::string& s) {
             writeTestFile(s, seed.substr(3, length));
             writeTestFile(s + "-wal", seed.substr(3 + length));
         },
         Kind::LogSetAside, 0},
        {"a table of another program beside ours",
         [](const std::string& s) { exec(s, {"CREATE TABLE accounts (name, balance)"}); },
         Kind::FromBackup, 3},
        {"no database at all", [](const std::string& s) { writeTestFile(s, "day 99"); },
         Kind::FromBackup, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newPlayer();
        c.make(store());
        const std::string file = contentOf(store());
        const std::string log = contentOf(store() + "-wal");
        const eng::SettingsStore opened(store());
        ASSERT_TRUE(opened.isPersistent()) << opened.problem();
        const eng::StoreRescue& rescue = opened.rescue();
        EXPECT_EQ(rescue.kind, c.rescue) << rescue.reason;
        EXPECT_EQ(opened.getInt("day"), c.day);
        if (c.rescue == Kind::LogSetAside) {
            EXPECT_EQ(contentOf(rescue.aside), log);
        }
        if (c.rescue == Kind::FromBackup) {
            EXPECT_EQ(contentOf(rescue.aside), file) << "kept byte for byte";
            EXPECT_EQ(rescue.backup, eng::StoreBackups(backups()).newestIntact());
        }
        EXPECT_FALSE(eng::readStoreFile(store() + ".missing"));
    }
}

TEST_F(StoreCheckTest, WithoutAGoodBackupARejectedStoreStartsEmptyAndNoBackupPassesForIt) {
    for (const std::string& backup : eng::StoreBackups(backups()).list())
        writeTestFile(backup, "not a store either");
    writeTestFile(store(), "damaged");
    EXPECT_TRUE(eng::StoreBackups(backups()).newestIntact().empty());
    std::string why;
    EXPECT_FALSE(eng::readStoreFile(store(), &why));
    EXPECT_NE(why.find("not a database"), std::string::npos) << why;
    const eng::SettingsStore opened(store());
    EXPECT_EQ(opened.rescue().kind, Kind::Fresh);
    EXPECT_TRUE(opened.keys().empty());
    EXPECT_EQ(contentOf(opened.rescue().aside), "damaged");
}

TEST(StoreAccess, OnlyANewOrRegularFileIsAnOutputAndAStoreMustBeWritable) {
    TempFolder dir;
    fs::create_directories(dir / "folder");
    writeTestFile(dir / "file.txt", "x");
    fs::create_symlink(dir / "file.txt", dir / "link");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    struct Case {
        std::string path;
        const char* why;  ///< empty: may be written
    };
    for (const Case& c : std::vector<Case>{{dir / "new.txt", ""},
                                           {dir / "file.txt", ""},
                                           {dir / "folder", "it is a folder"},
                                           {dir / "link", "it is a symbolic link"},
                                           {dir / "pipe", "it is a pipe"},
                                           {"/dev/null", "it is a device"},
                                           {dir / "none/x.txt", "does not exist"}}) {
        const std::string why = eng::whyNotAnOutputFile(c.path);
        if (*c.why == '\0')
            EXPECT_EQ(why, "") << c.path;
        else
            EXPECT_NE(why.find(c.why), std::string::npos) << c.path << ": " << why;
    }
    fs::create_directories(dir / "pipes");
    ASSERT_EQ(::mkfifo((dir / "pipes/settings.db").c_str(), 0600), 0);
    fs::create_directories(dir / "folders/settings.db/inside");
    for (const Case& c : std::vector<Case>{{dir / "empty", ""},
                                           {dir / "pipes", "settings.db is a pipe"},
                                           {dir / "folders", "settings.db is a folder"},
                                           {dir / "file.txt/below", "cannot be made"}}) {
        const std::string why = eng::whyStoreCannotBeWritten(c.path, "settings.db");
        if (*c.why == '\0')
            EXPECT_EQ(why, "") << c.path;
        else
            EXPECT_NE(why.find(c.why), std::string::npos) << c.path << ": " << why;
    }
}

}  // namespace
