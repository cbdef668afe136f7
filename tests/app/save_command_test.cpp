// SPDX-License-Identifier: MIT
// The save and backup commands: a save moved to an empty folder comes back key for key, a bad
// file changes nothing and says why, nothing is rewritten while the game runs, and a backup puts
// the store back after the current one was itself kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/BackupCommand.h"
#include "app/SaveCommand.h"
#include "engine/host/Host.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/StoreBackup.h"
#include "engine/store/StoreLock.h"
#include "engine/time/Clock.h"
#include "tests/engine/TempFolder.h"
#include "tests/state/FullSave.h"

namespace {

namespace fs = std::filesystem;

// In these tests code 0 means done, 1 that the folder's state forbids the command (nothing saved,
// or the game is running), and 2 that the words or the file given are no good.
struct Result {
    int code;
    std::string out;
    std::string err;
};

class SaveCommandTest : public ::testing::Test {
  protected:
    ~SaveCommandTest() override {
        // This body runs before dir_ is destroyed, so the shared store is closed while its folder
        // still exists.
        eng::SettingsStore::closeShared();
        eng::host::setDataDir("");
    }

    // Only forms the path and creates nothing, so a test can also name a folder that does not
    // exist.
    std::string folder(const std::string& name) const { return dir_ / name; }

    Result save(std::vector<std::string> words) {
        std::ostringstream out, err;
        const int code = runSaveCommand(words, out, err);
        return {code, out.str(), err.str()};
    }
    Result store(std::vector<std::string> words) {
        std::ostringstream out, err;
        const int code = runStoreCommandWithBackups(words, out, err);
        return {code, out.str(), err.str()};
    }

    /// A player folder holding the full save.
    std::string playerWithFullSave(const std::string& name) {
        // The store is local, so it is closed on return and the commands find a file nobody else
        // has open.
        eng::SettingsStore s(folder(name) + "/settings.db");
        writeFullSave(s);
        return folder(name);
    }

    static eng::SettingValues storeIn(const std::string& playerFolder) {
        // Reads the file itself and not the shared store, so it shows what a command really left
        // on disk. An unreadable file gives an empty map, on which at() throws.
        auto values = eng::readStoreFile(playerFolder + "/settings.db");
        return values ? *values : eng::SettingValues{};
    }

    TempFolder dir_;
};

TEST_F(SaveCommandTest, AnExportImportedIntoAnEmptyFolderIsTheSameSaveKeyForKey) {
    const std::string from = playerWithFullSave("from");
    const std::string file = dir_ / "moved.json";
    const Result exported = save({"export", file, "--data-dir", from});
    ASSERT_EQ(exported.code, 0) << exported.err;
    EXPECT_NE(exported.out.find("day 150 stage 9"), std::string::npos) << exported.out;

    // The option comes first here and is joined with "="; the export gave it last and as two
    // words. Both forms and both places must work.
    const Result imported = save({"--data-dir=" + folder("to"), "import", file});
    ASSERT_EQ(imported.code, 0) << imported.err;
    // Compares the whole maps, so a lost key, an extra key or a number that came back as another
    // type would show.
    EXPECT_EQ(storeIn(folder("to")), storeIn(from));
    EXPECT_FALSE(fs::exists(folder("to") + "/backups")) << "an empty folder has nothing to keep";
}

TEST_F(SaveCommandTest, AnImportKeepsTheSaveItReplaces) {
    const std::string player = playerWithFullSave("player");
    const std::string file = dir_ / "fresh.json";
    // Two members only: an import lays them over the existing save and does not start from an
    // empty one, so the day level of 9 below must survive.
    writeTestFile(file, R"({"vux_CoinData":"5","vux_DayNumberData":2})");
    const Result imported = save({"import", file, "--data-dir", player});
    ASSERT_EQ(imported.code, 0) << imported.err;
    const eng::SettingValues now = storeIn(player);
    EXPECT_EQ(std::get<std::string>(now.at(savekey::kCoin)), "5");
    EXPECT_EQ(std::get<std::int32_t>(now.at(savekey::kDayLevel)), 9) << "missing members stay";

    const std::vector<std::string> backups = eng::StoreBackups(player + "/backups").list();
    ASSERT_EQ(backups.size(), 1u);
    // The player is told the path of the backup, which is what the restore command needs.
    EXPECT_NE(imported.out.find(backups[0]), std::string::npos) << imported.out;
    const auto kept = eng::readStoreFile(backups[0]);
    ASSERT_TRUE(kept);
    // The backup holds the coins from before the import, so it was made before the new values were
    // written.
    EXPECT_EQ(std::get<std::string>(kept->at(savekey::kCoin)), "123456789012345678901234567890");
}

TEST_F(SaveCommandTest, ABadFileExitsWithTwoAndChangesNothing) {
    const std::string player = playerWithFullSave("player");
    const eng::SettingValues before = storeIn(player);
    writeTestFile(dir_ / "text.json", "coins = 5");
    writeTestFile(dir_ / "array.json", R"([{"vux_CoinData":"5"}])");
    writeTestFile(dir_ / "huge.json", "{}");
    // The file grows to 17 MiB but still begins with "{}", and the message must speak of its size
    // and not of its contents.
    fs::resize_file(dir_ / "huge.json", 17u << 20);
    fs::create_directories(dir_ / "folder.json");
    struct Case {
        const char* file;
        const char* says;
    } const cases[] = {{"missing.json", "cannot read"},
                       {"folder.json", "cannot read"},
                       {"text.json", "not a saved game"},
                       {"array.json", "not a saved game"},
                       {"huge.json", "far too large"}};
    for (const Case& c : cases) {
        const Result r = save({"import", dir_ / c.file, "--data-dir", player});
        EXPECT_EQ(r.code, 2) << c.file;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.file << ": " << r.err;
    }
    EXPECT_EQ(storeIn(player), before);
    // The files are refused before any backup is made, so failed imports do not fill the backup
    // folder.
    EXPECT_FALSE(fs::exists(player + "/backups"));

    // The export does not create missing parent folders; it reports that it cannot write.
    const Result unwritable =
        save({"export", dir_ / "no/such/folder/x.json", "--data-dir", player});
    EXPECT_EQ(unwritable.code, 2);
    EXPECT_NE(unwritable.err.find("cannot write"), std::string::npos);
    EXPECT_EQ(save({"export", dir_ / "x.json", "--data-dir", folder("nobody")}).code, 1)
        << "nothing saved there";
    // Four mistakes in the words alone: no file, two files, an unknown option, and an option
    // without its value.
    EXPECT_EQ(save({"import"}).code, 2);
    EXPECT_EQ(save({"export", "a", "b"}).code, 2);
    EXPECT_EQ(save({"--shout", "export", "a"}).code, 2);
    EXPECT_EQ(save({"import", "a", "--data-dir"}).code, 2);
    const Result help = save({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("save import FILE"), std::string::npos);
}

TEST_F(SaveCommandTest, NothingIsRewrittenWhileTheGameHoldsTheFolder) {
    const std::string player = playerWithFullSave("player");
    writeTestFile(dir_ / "doc.json", R"({"vux_CoinData":"5"})");
    const eng::SettingValues before = storeIn(player);
    {
        // The lock is held to the end of this block, as a running game would hold it; the import
        // after the block must then succeed.
        const auto game = eng::StoreLock::tryAcquire(player);
        ASSERT_TRUE(game);
        // All three commands run while this list is built, under the lock. The export is refused
        // too although it only reads the save, and "any.db" does not exist, so the answer of 1 and
        // not 2 shows that the lock is looked at before the file.
        for (const Result& r : {save({"import", dir_ / "doc.json", "--data-dir", player}),
                                save({"export", dir_ / "out.json", "--data-dir", player}),
                                store({"restore", "any.db", "--data-dir", player})}) {
            EXPECT_EQ(r.code, 1);
            EXPECT_NE(r.err.find("the game is running"), std::string::npos) << r.err;
        }
        EXPECT_EQ(store({"backups", "--data-dir", player}).code, 0) << "listing writes nothing";
    }
    EXPECT_EQ(storeIn(player), before);
    EXPECT_FALSE(fs::exists(dir_ / "out.json"));
    EXPECT_EQ(save({"import", dir_ / "doc.json", "--data-dir", player}).code, 0)
        << "the game has gone";
}

TEST_F(SaveCommandTest, BackupsAreListedAndOneIsPutBackAfterTheCurrentStoreIsKept) {
    const std::string player = playerWithFullSave("player");
    eng::host::setDataDir(player);
    const eng::StoreBackups backups(player + "/backups");
    // Ten backups, the oldest of day 150; then the store moves on to day 151.
    for (int i = 0; i < 10; ++i) {
        eng::SettingsStore s(player + "/settings.db");
        s.setInt(savekey::kDayNumber, 150 + i);
        s.flush();
        ASSERT_FALSE(backups.add(player + "/settings.db", 1767000000.0 + 1800.0 * i).empty());
    }
    {
        eng::SettingsStore s(player + "/settings.db");
        s.setInt(savekey::kDayNumber, 200);
        s.flush();
    }
    const Result listed = store({"backups", "--data-dir", player});
    ASSERT_EQ(listed.code, 0) << listed.err;
    // Each line: the name, when the file was written, what it holds; the last marked newest.
    EXPECT_TRUE(listed.out.starts_with("settings-20251229T092000Z.db  made ")) << listed.out;
    EXPECT_NE(
        listed.out.find("day 150 stage 9, coins 123.456I, last played 2025-12-23 00:00:00 UTC"),
        std::string::npos)
        << listed.out;
    EXPECT_NE(listed.out.find("day 159 stage 9"), std::string::npos) << listed.out;
    EXPECT_TRUE(listed.out.ends_with("  (newest)\n")) << listed.out;
    EXPECT_EQ(std::count(listed.out.begin(), listed.out.end(), '\n'), 10);

    eng::Clock::instance().useVirtualTime(1767100000.0);
    const Result restored =
        store({"restore", "settings-20251229T092000Z.db", "--data-dir", player});
    eng::Clock::instance().useSystemTime();
    ASSERT_EQ(restored.code, 0) << restored.err;
    EXPECT_EQ(std::get<std::int32_t>(storeIn(player).at(savekey::kDayNumber)), 150)
        << "the oldest backup came back although keeping the current store pruned it";
    const std::vector<std::string> now = backups.list();
    EXPECT_EQ(now.size(), 10u);
    const auto replaced = eng::readStoreFile(now.back());
    EXPECT_EQ(std::get<std::int32_t>(replaced->at(savekey::kDayNumber)), 200);
    EXPECT_NE(restored.out.find(now.back()), std::string::npos) << restored.out;

    // A path works too; a file that is no store changes nothing.
    EXPECT_EQ(store({"restore", now[3], "--data-dir", player}).code, 0);
    EXPECT_EQ(std::get<std::int32_t>(storeIn(player).at(savekey::kDayNumber)), 154);
    writeTestFile(dir_ / "junk.db", "not a store");
    const eng::SettingValues before = storeIn(player);
    const Result junk = store({"restore", dir_ / "junk.db", "--data-dir", player});
    EXPECT_EQ(junk.code, 2);
    EXPECT_NE(junk.err.find("not a settings store"), std::string::npos);
    EXPECT_EQ(store({"restore", "settings-19990101T000000Z.db", "--data-dir", player}).code, 2);
    EXPECT_EQ(storeIn(player), before);
}

}  // namespace
