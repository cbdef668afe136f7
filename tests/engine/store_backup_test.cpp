// SPDX-License-Identifier: MIT
// Copies of the settings store that a crash, a clock or a bad file cannot spoil: flush groups
// land whole, backups are consistent copies of an open store, pruned to ten and put back in one
// piece, and the lock keeps a second writer off the folder.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>

#include "engine/store/SettingsStore.h"
#include "engine/store/StoreBackup.h"
#include "engine/store/StoreLock.h"
#include "tests/engine/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Gives each test its own temporary folder with one store path in it. Tests compare what the open
// store says with what afterKill finds on disk.
class StoreBackupTest : public ::testing::Test {
  protected:
    std::string storePath() const { return dir_ / "settings.db"; }

    /// What a process killed now leaves behind: a copy of every file of the store, read back.
    eng::SettingValues afterKill() {
        // A new folder per call, kill-0, kill-1 and so on, so one reading cannot disturb the next.
        const fs::path copy = dir_.path() / ("kill-" + std::to_string(kills_++));
        fs::create_directories(copy);
        // The -wal file holds committed changes not yet moved into the main file; without it the
        // latest flushes would seem lost. SQLite rebuilds the -shm index itself when the copy is
        // opened.
        for (const char* name : {"settings.db", "settings.db-wal"})
            if (fs::exists(dir_.path() / name)) fs::copy_file(dir_.path() / name, copy / name);
        eng::SettingsStore reopened((copy / "settings.db").string());
        eng::SettingValues values;
        // The keys come from the same store, so find has a value for each of them to dereference.
        for (const auto& [key, type] : reopened.keys()) values.emplace(key, *reopened.find(key));
        return values;
    }

    TempFolder dir_;
    int kills_ = 0;
};

TEST_F(StoreBackupTest, AFlushGroupLandsWholeAtItsEndAndNotBefore) {
    eng::SettingsStore store(storePath());
    store.setText("coins", "900");
    store.setInt("day", 101);
    ASSERT_TRUE(store.flush());
    {
        // The end of this scope is what writes. Until then flushes are put off, and both keys must
        // reach the disk together.
        const eng::SettingsStore::FlushGroup outer(store);
        store.setText("coins", "0");
        EXPECT_TRUE(store.flush()) << "a flush inside a group waits, it does not fail";
        {
            const eng::SettingsStore::FlushGroup inner(store);
            store.setInt("day", 1);
            store.flush();
        }
        // Read from the files while the outer group is open: still 900 and 101, although the store
        // object already holds 0 and 1.
        const eng::SettingValues mid = afterKill();
        EXPECT_EQ(std::get<std::string>(mid.at("coins")), "900") << "the inner end is not the end";
        EXPECT_EQ(std::get<std::int32_t>(mid.at("day")), 101);
        EXPECT_TRUE(store.hasUnflushedChanges());
    }
    const eng::SettingValues done = afterKill();
    EXPECT_EQ(std::get<std::string>(done.at("coins")), "0");
    EXPECT_EQ(std::get<std::int32_t>(done.at("day")), 1);
    EXPECT_FALSE(store.hasUnflushedChanges());
}

TEST_F(StoreBackupTest, ACopyOfAnOpenStoreHoldsWhatWasFlushedAndReadsWithoutWriting) {
    eng::SettingsStore store(storePath());
    store.setText("coins", "123");
    store.setFloat("snow", 12.5f);
    store.setBytes("boxes", std::vector<std::uint8_t>{1, 2, 3});
    ASSERT_TRUE(store.flush());
    // Lives in the open store alone. The copy is made from the file, so it must show 123.
    store.setText("coins", "not yet flushed");

    const std::string copy = dir_ / "copy.db";
    ASSERT_TRUE(eng::copyStoreFile(storePath(), copy));
    EXPECT_FALSE(fs::exists(copy + ".part"));
    // Read-only and in a plain journal: reading it leaves nothing beside it.
    fs::permissions(copy, fs::perms::owner_read, fs::perm_options::replace);
    const auto values = eng::readStoreFile(copy);
    ASSERT_TRUE(values);
    EXPECT_EQ(std::get<std::string>(values->at("coins")), "123");
    EXPECT_EQ(std::get<float>(values->at("snow")), 12.5f);
    EXPECT_EQ(std::get<eng::SettingBytes>(values->at("boxes")), (eng::SettingBytes{1, 2, 3}));
    EXPECT_FALSE(fs::exists(copy + "-wal"));
    EXPECT_FALSE(fs::exists(copy + "-shm"));
}

TEST_F(StoreBackupTest, OnlySettingsStoresAreRead) {
    writeTestFile(dir_ / "text.db", "{\"vux_CoinData\": \"5\"}");
    // SQLite accepts a zero-byte file as an empty database, so opening it is no proof of a
    // settings store.
    writeTestFile(dir_ / "empty.db", "");
    {
        sqlite3* db = nullptr;
        sqlite3_open((dir_ / "other.db").c_str(), &db);
        // A sound database with a foreign table: the refusal must come from what is inside, not
        // from the file format.
        sqlite3_exec(db, "CREATE TABLE scores (name TEXT, points INTEGER)", nullptr, nullptr,
                     nullptr);
        sqlite3_close(db);
    }
    fs::create_directories(dir_.path() / "folder.db");
    for (const char* name : {"text.db", "empty.db", "other.db", "folder.db", "missing.db"})
        EXPECT_FALSE(eng::readStoreFile(dir_ / name)) << name;
}

TEST_F(StoreBackupTest, TheNextBackupClearsAwayTheCopiesAKillCutShort) {
    // A thousand kills at random moments (./yarvel soak kill) left one such pair every few
    // hundred starts, and nothing ever removed them.
    eng::SettingsStore store(storePath());
    store.setInt("day", 3);
    ASSERT_TRUE(store.flush());
    const eng::StoreBackups backups(dir_ / "backups");
    // Made by hand because the leftovers have to be there before the first backup runs.
    fs::create_directories(backups.folder());
    const fs::path folder = backups.folder();
    for (const char* name :
         {"settings-20251229T102000Z.db.part", "settings-20251229T102000Z.db.part-journal",
          "settings-20251229T110000Z_2.db.part"})
        writeTestFile((folder / name).string(), "half a copy");
    // Ends in .part but lacks the settings- name, so the clean-up has to leave it alone.
    writeTestFile((folder / "notes.part").string(), "not ours");

    // This time is 09:20:00 UTC on the day in the names above, earlier than the leftovers' stamps,
    // so they must go whatever their time.
    const std::string made = backups.add(storePath(), 1767000000.0);
    ASSERT_FALSE(made.empty());
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder))
        left.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted before comparing.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"notes.part", fs::path(made).filename().string()}));
}

TEST_F(StoreBackupTest, BackupsArePrunedToTheNewestTenAndTheNewOneAlwaysStays) {
    eng::SettingsStore store(storePath());
    store.setInt("day", 1);
    ASSERT_TRUE(store.flush());
    const eng::StoreBackups backups(dir_ / "backups");
    EXPECT_TRUE(backups.list().empty());

    const double start = 1767000000.0;
    for (int i = 0; i < 12; ++i) {
        store.setInt("day", i);
        store.flush();
        EXPECT_FALSE(backups.add(storePath(), start + 1800.0 * i).empty());
    }
    std::vector<std::string> kept = backups.list();
    ASSERT_EQ(kept.size(), 10u);
    EXPECT_EQ(fs::path(kept.front()).filename(), "settings-20251229T102000Z.db") << "day 2";
    EXPECT_EQ(std::get<std::int32_t>(eng::readStoreFile(kept.back())->at("day")), 11);

    // Two in one second: the second sorts after the first.
    const std::string again = backups.add(storePath(), start + 1800.0 * 11 + 0.5);
    EXPECT_EQ(fs::path(again).filename(), "settings-20251229T145000Z_2.db");
    EXPECT_EQ(backups.list().back(), again);

    // A clock set back names the new copy oldest; it is kept all the same, as the newest: the
    // order is the one they were made in.
    const std::string early = backups.add(storePath(), start - 86400.0);
    kept = backups.list();
    EXPECT_EQ(kept.size(), 10u);
    EXPECT_EQ(kept.back(), early);

    EXPECT_TRUE(eng::StoreBackups(dir_ / "none").add(dir_ / "no-store.db", start).empty());
}

TEST_F(StoreBackupTest, TheOrderIsTheOneTheCopiesWereMadeInNeverTheClockInTheirNames) {
    const eng::StoreBackups backups(dir_ / "backups");
    const double now = 1767000000.0;
    const auto copyOfDay = [&](int day, double clock) {
        eng::SettingsStore store(storePath());
        store.setInt("day", day);
        store.flush();
        return backups.add(storePath(), clock);
    };
    // Nine starts with the clock a year ahead, then five sessions with it right again.
    for (int day = 1; day <= 9; ++day)
        ASSERT_FALSE(copyOfDay(day, now + 365 * 86400.0 + day).empty());
    for (int day = 10; day <= 14; ++day) ASSERT_FALSE(copyOfDay(day, now + day).empty());
    const std::vector<std::string> kept = backups.list();
    ASSERT_EQ(kept.size(), eng::StoreBackups::kKept);
    std::vector<int> days;
    for (const std::string& path : kept)
        days.push_back(std::get<std::int32_t>(eng::readStoreFile(path)->at("day")));
    EXPECT_EQ(days, (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14}))
        << "the oldest made go first, the real progress stays, the newest is the last made";
    EXPECT_EQ(backups.newestIntact(), kept.back());
}

TEST_F(StoreBackupTest, CopiesCutShortAreClearedEvenWhenTheNextCopyFailsToo) {
    // Killed again while copying, a start never reached the clearing after a finished copy: the
    // kill soak found two parts piled up in 200 kills.
    const eng::StoreBackups backups(dir_ / "backups");
    fs::create_directories(dir_ / "backups");
    writeTestFile(dir_ / "backups/settings-20260101T000000Z.db.part", "cut short");
    writeTestFile(dir_ / "damaged.db", "no store");
    EXPECT_TRUE(backups.add(dir_ / "damaged.db", 1767000000.0).empty());
    EXPECT_TRUE(fs::is_empty(dir_ / "backups"));
}

TEST_F(StoreBackupTest, ARestoreReplacesEverythingAndARefusedOneChangesNothing) {
    // Stays open during the restore, so its content is taken from a store still in use.
    eng::SettingsStore old(dir_ / "old.db");
    old.setText("coins", "5");
    old.setInt("day", 3);
    ASSERT_TRUE(old.flush());
    {
        // Closed at the end of this scope, before the restore replaces its content.
        eng::SettingsStore current(storePath());
        current.setText("coins", "999");
        current.setText("only-now", "x");
        ASSERT_TRUE(current.flush());
    }
    // Starts much like a real database header, so a glance at the first letters would not be
    // enough to refuse it.
    writeTestFile(dir_ / "junk.db", "SQLite format 3 but not really");
    EXPECT_FALSE(eng::replaceStoreContent(dir_ / "junk.db", storePath()));
    EXPECT_EQ(std::get<std::string>(eng::readStoreFile(storePath())->at("coins")), "999");

    ASSERT_TRUE(eng::replaceStoreContent(dir_ / "old.db", storePath()));
    const auto values = eng::readStoreFile(storePath());
    ASSERT_TRUE(values);
    EXPECT_EQ(values->size(), 2u) << "keys only the replaced store had are gone";
    EXPECT_EQ(std::get<std::string>(values->at("coins")), "5");
    eng::SettingsStore reopened(storePath());
    EXPECT_EQ(reopened.getInt("day"), 3);
}

TEST(StoreLockTest, OneHolderAtATimeUntilItLetsGo) {
    TempFolder dir;
    auto first = eng::StoreLock::tryAcquire(dir.path().string());
    ASSERT_TRUE(first);
    EXPECT_FALSE(eng::StoreLock::tryAcquire(dir.path().string()));
    first.reset();
    // The lock returned here is a temporary and is released at the end of the statement.
    EXPECT_TRUE(eng::StoreLock::tryAcquire(dir.path().string()));
    // The nested folder does not exist yet; taking the lock creates it.
    EXPECT_TRUE(eng::StoreLock::tryAcquire(dir / "made/when/missing"));
}

}  // namespace
