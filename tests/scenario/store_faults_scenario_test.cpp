// SPDX-License-Identifier: MIT
// The saved game against hostile files and bad luck, played by the real executable: store files
// that fail the full check, a store that cannot be written, a full disk, another program holding
// the store's lock, and signals. Each case says what the player gets: the old save, a backup, a
// plain refusal with the reason; never a blank game or a failure reported as success.

#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "state/SaveKeys.h"
#include "tests/scenario/GameRun.h"
#include "tools/common/ChildProcess.h"

namespace scenario {
namespace {

namespace fs = std::filesystem;

std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// The names in `folder` that start with `start`, but the logs and indexes kept beside them.
std::vector<std::string> namesIn(const std::string& folder, const std::string& start) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        const bool beside =
            name.size() > start.size() + 4 && (name.ends_with("-shm") || name.ends_with("-wal"));
        if (name.starts_with(start) && !beside) names.push_back(name);
    }
    return names;
}

/// Another database's write-ahead log, with a table of its own in it.
std::string foreignLog(const std::string& folder) {
    const std::string path = folder + "/other.db";
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    for (const char* sql : {"PRAGMA journal_mode = WAL", "PRAGMA wal_autocheckpoint = 0",
                            "CREATE TABLE notes (x)", "INSERT INTO notes VALUES ('not a save')"})
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    const std::string log = contentOf(path + "-wal");
    sqlite3_close(db);
    return log;
}

/// The store file and the log of a seed that once broke the store: a store copied over a file
/// whose log was still beside it, so its index no longer matches its table.
std::pair<std::string, std::string> storeCopiedOverALiveLog() {
    const std::string seed = contentOf(std::string(YARVEL_SOURCE_DIR) +
                                       "/tests/fuzz/corpus/store_file/"
                                       "regression-store-copied-over-a-live-log");
    const std::size_t length = static_cast<unsigned char>(seed[1]) |
                               static_cast<std::size_t>(static_cast<unsigned char>(seed[2])) << 8;
    return {seed.substr(3, length), seed.substr(3 + length)};
}

/// A player on day 4 whose backups/ holds one copy, of day 3.
void playerWithABackup(Player& player) {
    ASSERT_EQ(player.set(savekey::kDayNumber, "int", "3"), 0);
    ASSERT_EQ(player.play(Session(0.2)), 0);  // every start keeps a backup
    ASSERT_EQ(player.set(savekey::kDayNumber, "int", "4"), 0);
}

int runWith(const std::vector<std::string>& prefix, const std::vector<std::string>& args,
            const std::string& log) {
    std::vector<std::string> all(prefix.begin() + 1, prefix.end());
    all.push_back(YARVEL_EXECUTABLE);
    all.insert(all.end(), args.begin(), args.end());
    return runProgram(prefix.front(), all, log, log);
}

TEST(StoreFaultsScenario, HostileStoreFilesAreSetAsideAndTheSaveComesBackFromWhatPasses) {
    struct Case {
        const char* name;
        std::function<void(const std::string& folder)> damage;
        /// The day the next start plays: 4 the store's own, 3 the backup's, 1 a new game's.
        int day;
        /// What is set aside: a name starting with this.
        const char* aside;
    };
    const auto [copiedOver, liveLog] = storeCopiedOverALiveLog();
    const std::vector<Case> cases = {
        {"another database's log beside the store",
         [](const std::string& d) { writeTestFile(d + "/settings.db-wal", foreignLog(d + "/..")); },
         4, "settings.db-wal.corrupt-"},
        {"a store copied over a file whose log was still there (a damaged index)",
         [&](const std::string& d) {
             writeTestFile(d + "/settings.db", copiedOver);
             writeTestFile(d + "/settings.db-wal", liveLog);
         },
         1, "settings.db-wal.corrupt-"},
        {"a damaged page",
         [](const std::string& d) {
             std::fstream file(d + "/settings.db", std::ios::in | std::ios::out | std::ios::binary);
             file.seekp(4096);  // the table's page, its header first
             file.write(std::string(200, '\xab').data(), 200);
         },
         3, "settings.db.corrupt-"},
        {"half a file", [](const std::string& d) { fs::resize_file(d + "/settings.db", 5000); }, 3,
         "settings.db.corrupt-"},
        {"not a database",
         [](const std::string& d) { writeTestFile(d + "/settings.db", "day 99"); }, 3,
         "settings.db.corrupt-"},
        {"another program's database",
         [](const std::string& d) {
             fs::remove(d + "/settings.db");
             sqlite3* db = nullptr;
             sqlite3_open((d + "/settings.db").c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE accounts (name, balance)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         },
         3, "settings.db.corrupt-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player player;
        playerWithABackup(player);
        c.damage(player.dataDir());
        // The damaged file (or log) as the check will find it, to be kept byte for byte.
        const std::string rejected = std::string(c.aside).starts_with("settings.db-wal")
                                         ? contentOf(player.dataDir() + "/settings.db-wal")
                                         : contentOf(player.dataDir() + "/settings.db");
        std::string restore;
        EXPECT_EQ(player.command({"store", "restore", player.dataDir() + "/settings.db"}, &restore),
                  2)
            << "a store that fails the check is never put back: " << restore;
        ASSERT_EQ(player.play(Session(6.0)), 0);
        const StoreDump after = player.dump();
        EXPECT_EQ(storedInt(after, savekey::kDayNumber, 1), c.day);
        EXPECT_TRUE(after.contains(savekey::kLastPlayTime)) << "the run's play was saved";
        const std::vector<std::string> aside = namesIn(player.dataDir(), c.aside);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(contentOf(player.dataDir() + "/" + aside[0]), rejected);
        std::string listed;
        ASSERT_EQ(player.command({"store", "backups"}, &listed), 0);
        EXPECT_EQ(listed.find("fails the check"), std::string::npos)
            << "only checked stores are backed up: " << listed;
    }
}

TEST(StoreFaultsScenario, AStoreThatCannotBeWrittenEndsHeadlessRunsAndCommandsWithTwoAndTheReason) {
    struct Case {
        const char* name;
        std::function<void(const std::string& folder)> make;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"settings.db a folder",
         [](const std::string& d) { fs::create_directories(d + "/settings.db"); },
         "settings.db is a folder"},
        {"settings.db a pipe",
         [](const std::string& d) {
             fs::create_directories(d);
             ASSERT_EQ(::mkfifo((d + "/settings.db").c_str(), 0600), 0);
         },
         "settings.db is a pipe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player player;
        c.make(player.dataDir());
        const std::string log = player.path("run.log");
        EXPECT_EQ(runExecutable({"--headless", "--seconds", "5", "--data-dir", player.dataDir()},
                                log, log),
                  2);
        EXPECT_NE(contentOf(log).find(c.says), std::string::npos) << contentOf(log);
        writeTestFile(player.path("doc.json"), "{\"vux_DayNumberData\":9}");
        std::string said;
        EXPECT_EQ(player.command({"save", "import", player.path("doc.json")}, &said), 2);
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_EQ(said.find("imported"), std::string::npos) << said;
        EXPECT_EQ(player.command({"store", "set", "k", "int", "1"}, &said), 2);
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
    }
}

TEST(StoreFaultsScenario, AReadOnlyFolderIsRefusedWithTwoForAPlayerWhoCannotWriteIt) {
    // Root writes a read-only folder all the same: the runs go as the unprivileged "nobody".
    std::vector<std::string> asPlayer;
    if (::geteuid() == 0) {
        if (::access("/usr/bin/setpriv", X_OK) != 0)
            GTEST_SKIP() << "running as root without setpriv to drop to an unprivileged user, so "
                            "a read-only folder cannot be shown to refuse writes";
        asPlayer = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
    } else {
        asPlayer = {"/usr/bin/env"};
    }
    Player player;
    ASSERT_EQ(player.set(savekey::kDayNumber, "int", "7"), 0);
    // A folder others may read and enter, not write; the store inside readable by all.
    const std::string shared = player.path("shared");
    fs::create_directories(shared);
    fs::copy(player.dataDir(), shared + "/player", fs::copy_options::recursive);
    for (const std::string& p : {player.path(""), shared, shared + "/player"})
        ::chmod(p.c_str(), 0755);
    ::chmod((shared + "/player/settings.db").c_str(), 0644);
    if (::geteuid() != 0) ::chmod((shared + "/player").c_str(), 0555);
    const std::string folder = shared + "/player";
    const std::string before = contentOf(folder + "/settings.db");
    writeTestFile(player.path("doc.json"), "{\"vux_DayNumberData\":9}");
    ::chmod(player.path("doc.json").c_str(), 0644);

    const std::string log = player.path("as-player.log");
    EXPECT_EQ(runWith(asPlayer, {"--headless", "--seconds", "5", "--data-dir", folder}, log), 2);
    EXPECT_NE(contentOf(log).find("cannot be written"), std::string::npos) << contentOf(log);
    EXPECT_EQ(
        runWith(asPlayer, {"save", "import", player.path("doc.json"), "--data-dir", folder}, log),
        2);
    EXPECT_NE(contentOf(log).find("nothing changed"), std::string::npos) << contentOf(log);
    EXPECT_NE(runWith(asPlayer, {"save", "export", "/tmp/never.json", "--data-dir", folder}, log),
              0);
    EXPECT_EQ(contentOf(log).find("exported"), std::string::npos) << contentOf(log);
    EXPECT_EQ(contentOf(folder + "/settings.db"), before);
}

TEST(StoreFaultsScenario, AFullDiskIsSaidAndNothingHalfWrittenIsLeft) {
    // No file may grow (RLIMIT_FSIZE 0), and the signal that would end the program is ignored,
    // so every write fails as on a full disk; what it says goes through a pipe to the log.
    const std::vector<std::string> fullDisk = {
        "/bin/bash", "-c",
        "trap '' XFSZ; (ulimit -f 0; exec \"$0\" \"$@\") 2>&1 | cat; exit ${PIPESTATUS[0]}"};
    Player player;
    ASSERT_EQ(player.set(savekey::kDayNumber, "int", "5"), 0);
    ASSERT_EQ(player.set(savekey::kCoin, "text", "1234"), 0);
    const StoreDump before = player.dump();
    writeTestFile(player.path("doc.json"), "{\"vux_DayNumberData\":9,\"vux_CoinData\":\"99\"}");
    const std::string log = player.path("full.log");
    const std::string folder = player.dataDir();

    // A store nothing can be added to is refused before anything is touched.
    EXPECT_EQ(
        runWith(fullDisk, {"save", "import", player.path("doc.json"), "--data-dir", folder}, log),
        2);
    EXPECT_NE(contentOf(log).find("File too large; nothing changed"), std::string::npos)
        << contentOf(log);
    EXPECT_EQ(contentOf(log).find("imported"), std::string::npos) << contentOf(log);
    EXPECT_EQ(player.dump(), before);

    EXPECT_EQ(
        runWith(fullDisk, {"save", "export", player.path("out.json"), "--data-dir", folder}, log),
        1);
    EXPECT_NE(contentOf(log).find("File too large"), std::string::npos) << contentOf(log);
    EXPECT_FALSE(fs::exists(player.path("out.json")));

    EXPECT_EQ(runWith(fullDisk,
                      {"sim", "--hours", "0.05", "--csv", player.path("rows.csv"), "--report",
                       player.path("report.md")},
                      log),
              1);
    EXPECT_NE(contentOf(log).find("cannot write the CSV"), std::string::npos) << contentOf(log);
    EXPECT_FALSE(fs::exists(player.path("rows.csv")));
    EXPECT_FALSE(fs::exists(player.path("report.md")));

    // Where nothing can be written the game does not start; the picture is never an empty file.
    EXPECT_EQ(
        runWith(fullDisk, {"--headless", "--frames", "2", "--screenshot", player.path("shot.png")},
                log),
        2);
    EXPECT_NE(contentOf(log).find("File too large"), std::string::npos) << contentOf(log);
    EXPECT_FALSE(fs::exists(player.path("shot.png")));

    EXPECT_EQ(runExecutable({"sim", "--hours", "0.05", "--csv", "/dev/full"}, log, log), 2);
    EXPECT_NE(contentOf(log).find("is a device"), std::string::npos) << contentOf(log);
}

TEST(StoreFaultsScenario, WhileAnotherProgramHoldsTheLockAnImportSaysItWroteNothing) {
    Player player;
    ASSERT_EQ(player.set(savekey::kDayNumber, "int", "5"), 0);
    const StoreDump before = player.dump();
    writeTestFile(player.path("doc.json"), "{\"vux_DayNumberData\":9}");
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open((player.dataDir() + "/settings.db").c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::string said;
    EXPECT_EQ(player.command({"save", "import", player.path("doc.json")}, &said), 1);
    EXPECT_NE(said.find("another program holds the store's lock"), std::string::npos) << said;
    EXPECT_EQ(said.find("imported"), std::string::npos) << said;
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_EQ(player.dump(), before) << "nothing landed once the lock was free";
    EXPECT_EQ(player.command({"save", "import", player.path("doc.json")}, &said), 0);
    EXPECT_NE(said.find("day 9"), std::string::npos) << "what is stored now: " << said;
}

TEST(StoreFaultsScenario, ExportWritesOnlyANewOrRegularFileAndNeverTheStoreItself) {
    Player player;
    ASSERT_EQ(player.set(savekey::kDayNumber, "int", "5"), 0);
    const std::string store = player.dataDir() + "/settings.db";
    const std::string before = contentOf(store);
    fs::create_symlink(player.path("target.json"), player.path("link.json"));
    for (const std::string& file :
         {store, player.dataDir() + "/settings.db-wal", player.dataDir() + "/settings.lock",
          player.dataDir() + "/../player/settings.db", player.path("link.json"),
          std::string("/dev/null")}) {
        std::string said;
        EXPECT_EQ(player.command({"save", "export", file}, &said), 2) << file;
        EXPECT_NE(said.find("nothing written"), std::string::npos) << said;
    }
    EXPECT_EQ(contentOf(store), before);
    EXPECT_TRUE(fs::is_symlink(player.path("link.json")));
    EXPECT_FALSE(fs::exists(player.path("target.json")));
    std::string said;
    EXPECT_EQ(player.command({"save", "export", player.path("out.json")}, &said), 0);
    EXPECT_NE(said.find("exported day 5"), std::string::npos) << said;
}

TEST(StoreFaultsScenario, SignalsStopTheRunsAndTakeTheirTemporaryFoldersWithThem) {
    TempFolder temporary;
    const auto start = [&](std::vector<std::string> args, const std::string& log) {
        args.insert(args.begin(), {"TMPDIR=" + temporary.path().string(), YARVEL_EXECUTABLE});
        return tools::startProcess("/usr/bin/env", args, tools::ChildOutput::into(log));
    };
    // Waits for the run to make its folder (and, for the bot, its first minute of play).
    const auto startedIn = [&](const std::string& prefix) {
        for (int tries = 0; tries < 20000; ++tries) {
            if (!namesIn(temporary.path().string(), prefix).empty()) return true;
            ::usleep(1000);
        }
        return false;
    };
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        const std::string log = temporary / "game.log";
        const pid_t game = start({"--headless", "--seconds", "100000"}, log);
        ASSERT_TRUE(startedIn("yarvel-run-"));
        ::kill(game, signal);
        EXPECT_EQ(tools::waitForExit(game), 128 + signal) << contentOf(log);
        EXPECT_TRUE(namesIn(temporary.path().string(), "yarvel-run-").empty());
    }
    const std::string csv = temporary / "rows.csv";
    const std::string report = temporary / "report.md";
    const std::string log = temporary / "sim.log";
    const pid_t bot = start({"sim", "--hours", "5000", "--csv", csv, "--report", report}, log);
    ASSERT_TRUE(startedIn("yarvel-sim-"));
    ::kill(bot, SIGINT);
    EXPECT_EQ(tools::waitForExit(bot), 128 + SIGINT) << contentOf(log);
    EXPECT_TRUE(namesIn(temporary.path().string(), "yarvel-sim-").empty());
    EXPECT_NE(contentOf(log).find("stopped at"), std::string::npos) << contentOf(log);
    EXPECT_TRUE(contentOf(csv).starts_with("minute,day,stage")) << "the rows so far";
    EXPECT_NE(contentOf(report).find("stopped at"), std::string::npos) << contentOf(report);
}

}  // namespace
}  // namespace scenario
