// SPDX-License-Identifier: MIT
// The executable as a newcomer meets it: help on every command, mistakes refused at once with exit
// code 2 and a message saying what is wrong, flags in any order and either spelling, and a headless
// try-out that leaves the player's own save alone.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "tests/engine/ScopedEnv.h"
#include "tests/scenario/GameRun.h"

namespace scenario {
namespace {

namespace fs = std::filesystem;

// Outcome of one run of the executable. The exit code and the text travel together because a
// refusal is checked on both: the code 2 and the words that explain it.
struct Said {
    int code = 0;
    /// Standard output and errors together.
    std::string text;
};

// Fixture for tests that start the executable as a child process. Logs and all files named through
// `path()` share one folder per test, so a test can state exactly what may exist there afterwards.
class FrontDoor : public ::testing::Test {
  protected:
    // Sends both output streams to one log and reads it back, so a message is found whichever
    // stream it went to. The counter gives each run its own log (run-1.log, run-2.log). The exit
    // code is returned unchecked, since many callers expect a failure.
    Said run(const std::vector<std::string>& args) {
        const std::string log = folder_ / ("run-" + std::to_string(++runs_) + ".log");
        Said said;
        said.code = runExecutable(args, log, log);
        std::ifstream in(log);
        said.text.assign(std::istreambuf_iterator<char>(in), {});
        return said;
    }
    // Only builds the name and creates nothing; several tests depend on a path such as "gone" or
    // "share" not existing until the game makes it.
    std::string path(const std::string& name) const { return folder_ / name; }

    TempFolder folder_;
    int runs_ = 0;
};

TEST_F(FrontDoor, HelpOnEveryCommandAndAPlainMessageForEveryMistake) {
    fs::create_directories(path("empty"));
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string says;
    };
    const std::vector<Case> cases = {
        {{"--help"}, 0, "  store dump | set KEY TYPE VALUE | backups | restore FILE"},
        {{"--help"}, 0, "fresh temporary data\n"},
        {{"--help"}, 0, "YARVEL_LOG=debug|info|warn|error|silent"},
        {{"--help"}, 0, "253402300799"},
        {{"--help"}, 0, "$XDG_DATA_HOME/yarvel/"},
        {{"-h"}, 0, "Usage: yarvel [FLAGS]\n"},
        {{"store", "--help"}, 0, "Usage: yarvel store dump [--data-dir DIR]"},
        {{"--help", "store"}, 0, "Usage: yarvel store dump [--data-dir DIR]"},
        {{"store", "-h"}, 0, "       yarvel store restore FILE [--data-dir DIR]"},
        {{"--help"}, 0, "  sim  "},
        {{"--help"}, 0, "  save export FILE | import FILE"},
        {{"save", "--help"}, 0, "Usage: yarvel save export FILE [--data-dir DIR]"},
        {{"store", "backups", "--help"}, 0, "Usage: yarvel store backups [--data-dir DIR]"},
        {{"sim", "--help"}, 0, "Usage: yarvel sim [FLAGS]"},
        {{"--version"}, 0, "yarvel 0.1.0 (commit "},
        {{"save", "import"}, 2, "yarvel save import: needs FILE\nUsage: yarvel save import FILE"},
        {{"save", "import", path("empty")}, 2, "cannot read"},
        {{"store"}, 2, "yarvel store: needs a command: dump, set, backups or restore"},
        {{"store", "restore"}, 2, "yarvel store restore: needs FILE"},
        {{"--headless"}, 2, "--headless needs --seconds S or --frames N"},
        {{"--headless", "--seconds", "1", "--shot", "1", "--screenshot", path("a.png")},
         2,
         "--shot needs S FILE, and \"--screenshot\" is a flag, not FILE"},
        {{"--headless", "--seconds", "1", "--screenshot", path("no/such/last.png")},
         2,
         "--screenshot: there is no folder"},
        {{"--headless", "--seconds", "600", "--shot", "1", path("gone/a.png")},
         2,
         "--shot: there is no folder"},
        {{"--headless", "--seconds", "1", "--screenshot", path("empty")}, 2, "is a folder"},
        {{"--headless", "--seconds", "1", "--assets", path("empty")},
         2,
         "holds no assets of yarvel"},
        {{"--headless", "--seconds=1", "--assets=" + path("empty")}, 2, "holds no assets"},
        {{"--headless=yes", "--seconds", "1"}, 2, "--headless takes no value"},
        {{"--seconds", "soon"}, 2, "--seconds: \"soon\" is not a positive number"},
        {{"play"}, 2, "unknown command \"play\" (commands: store, save, sim)"},
        {{"store", "dump", "--data-dir"}, 2, "--data-dir needs DIR"},
        {{"store", "list"}, 2, "unknown command \"list\" (commands: dump, set, backups, restore)"},
        {{"--headless", "store", "dump"},
         2,
         "yarvel store dump: unknown flag \"--headless\" for this command\n"
         "Usage: yarvel store dump [--data-dir DIR]\nTry 'yarvel store dump --help'.\n"},
        {{"sim", "--hours", "0"}, 2, "yarvel sim: --hours: \"0\" is not a number of hours"},
        {{"sim", "--strategy=lazy"}, 2, "\"lazy\" is not active, idle or mixed"},
    };
    for (const Case& c : cases) {
        const Said said = run(c.args);
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        EXPECT_EQ(said.code, c.code) << line << "\n" << said.text;
        EXPECT_NE(said.text.find(c.says), std::string::npos) << line << "\n" << said.text;
    }
    EXPECT_FALSE(fs::exists(path("gone"))) << "a refused run writes nothing";
    EXPECT_TRUE(fs::is_empty(path("empty")));
}

TEST_F(FrontDoor, TheSoakReadsItsLineWithTheSameParser) {
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string says;
    };
    const std::vector<Case> cases = {
        {{"--help"},
         0,
         "Usage: yarvel soak kill N [FLAGS]\n       yarvel soak long HOURS [FLAGS]\n"},
        {{"kill", "--help"}, 0, "Usage: yarvel soak kill N [FLAGS]\n"},
        {{"--help", "long"}, 0, "  --every SECONDS"},
        {{}, 2, "yarvel soak: needs a command: kill or long"},
        {{"kill"}, 2, "yarvel soak kill: needs N"},
        {{"kill", "ten"}, 2, "N: \"ten\" is not a whole number of runs"},
        {{"kill", "3", "--latest=0"}, 2, "--latest: \"0\" is not a number above 0"},
        {{"kill", "3", "--every", "5"}, 2, "yarvel soak kill: unknown flag \"--every\""},
        {{"long", "1", "--latest", "5"}, 2, "yarvel soak long: unknown flag \"--latest\""},
        {{"long", "1", "--seed"}, 2, "--seed needs S"},
        {{"--seed=x", "long", "1"}, 2, "--seed: \"x\" is not a whole number"},
        {{"nap", "1"}, 2, "unknown command \"nap\" (commands: kill, long)"},
        {{"kill", "2", "--seed", "4"}, 2, "--game and --work are needed"},
    };
    for (const Case& c : cases) {
        const std::string log = path("soak-" + std::to_string(++runs_) + ".log");
        const int code = runProgram(YARVEL_SOAK, c.args, log, log);
        std::ifstream in(log);
        const std::string text(std::istreambuf_iterator<char>(in), {});
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        EXPECT_EQ(code, c.code) << line << "\n" << text;
        EXPECT_NE(text.find(c.says), std::string::npos) << line << "\n" << text;
    }
}

TEST_F(FrontDoor, TheStoreCommandTakesItsFlagsBeforeOrAfterAndWithAnEqualsSign) {
    const std::string dir = path("player");
    // The two writes use the two spellings of the flag. Both must reach the same folder, because
    // the dumps below expect both keys.
    ASSERT_EQ(run({"--data-dir", dir, "store", "set", "vux_DayNumberData", "int", "4"}).code, 0);
    ASSERT_EQ(run({"--data-dir=" + dir, "store", "set", "vux_CoinData", "text", "12"}).code, 0);
    // The flag after the command, before it, and between "store" and "dump".
    const std::vector<std::vector<std::string>> dumps = {
        {"store", "dump", "--data-dir", dir}, {"store", "dump", "--data-dir=" + dir},
        {"--data-dir", dir, "store", "dump"}, {"--data-dir=" + dir, "store", "dump"},
        {"store", "--data-dir", dir, "dump"},
    };
    // Compared whole, so an extra line on either stream fails the test too. The coin key comes
    // first although the day was set first, the text value is quoted and the int is bare.
    const std::string expected =
        "{\"key\": \"vux_CoinData\", \"type\": \"text\", \"value\": \"12\"}\n"
        "{\"key\": \"vux_DayNumberData\", \"type\": \"int\", \"value\": 4}\n";
    for (const auto& args : dumps) {
        const Said said = run(args);
        EXPECT_EQ(said.code, 0) << args[0] << " " << args[1];
        EXPECT_EQ(said.text, expected) << args[0] << " " << args[1];
    }
}

TEST_F(FrontDoor, AHeadlessTryOutLeavesThePlayersOwnSaveAloneAndCleansUpAfterItself) {
    // The temporary folder is created and the "share" folder is not: the checks at the end need
    // the first to be there but empty, and the second never to have appeared.
    fs::create_directories(path("tmp"));
    ScopedEnv home("XDG_DATA_HOME", path("share").c_str());
    ScopedEnv tmp("TMPDIR", path("tmp").c_str());
    // No `--data-dir` is given, so the game has to choose the folder itself, with both variables
    // already set in the environment it inherits.
    const Said said =
        run({"--headless", "--seconds", "3", "--seed", "7", "--screenshot", path("last.png")});
    EXPECT_EQ(said.code, 0) << said.text;
    // Only the start of the folder's name is matched; what follows the last dash is left open.
    EXPECT_NE(said.text.find("playing on the fresh data folder " + path("tmp") + "/yarvel-run-"),
              std::string::npos)
        << said.text;
    EXPECT_TRUE(fs::is_regular_file(path("last.png"))) << "it did play";
    EXPECT_FALSE(fs::exists(path("share"))) << "the player's own data folder was touched";
    EXPECT_TRUE(fs::is_empty(path("tmp"))) << "the fresh data folder was left behind";
}

/// Every file in `folder` with its content.
std::map<std::string, std::string> filesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path());
        files[entry.path().filename().string()].assign(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

TEST_F(FrontDoor, TheSimWritesItsFilesAndLeavesEveryOtherFileAlone) {
    fs::create_directories(path("out"));
    fs::create_directories(path("tmp"));
    ScopedEnv tmp("TMPDIR", path("tmp").c_str());
    // The player's own files, named as every file the plot could have used beside itself: its
    // script, a CSV for gnuplot, a half-written picture.
    for (const char* name : {"pacing.gnuplot", "pacing.csv", "pacing.plt", "pacing.dat", "rows.csv",
                             "pacing.png.tmp", "pacing.png~", ".pacing.png"})
        std::ofstream(path("out/") + name) << "the player's own " << name << "\n";
    const auto before = filesIn(path("out"));
    const Said plotted =
        run({"sim", "--hours=0.02", "--seed", "3", "--plot", path("out/pacing.png")});
    ASSERT_EQ(plotted.code, 0) << plotted.text;
    auto after = filesIn(path("out"));
    ASSERT_TRUE(after.count("pacing.png")) << plotted.text;
    EXPECT_TRUE(after["pacing.png"].starts_with("\x89PNG")) << "the plot is a picture";
    after.erase("pacing.png");
    EXPECT_EQ(after, before) << "a file beside the plot appeared, went or changed";
    EXPECT_TRUE(fs::is_empty(path("tmp"))) << "the plot's private CSV was left behind";

    const Said played = run({"sim", "--hours=0.02", "--seed", "3", "--csv", path("out/rows.csv"),
                             "--report", path("out/report.md"), "--plot", path("out/pacing.png")});
    ASSERT_EQ(played.code, 0) << played.text;
    EXPECT_NE(played.text.find("done: day "), std::string::npos) << played.text;
    EXPECT_TRUE(fs::file_size(path("out/pacing.png")) > 0);

    // The report of those rows, made again from the CSV alone, is the same report.
    const Said again =
        run({"sim", "--from-csv", path("out/rows.csv"), "--report", path("out/again.md")});
    ASSERT_EQ(again.code, 0) << again.text;
    const auto text = [](const std::string& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(text(path("out/again.md")), text(path("out/report.md")));
    EXPECT_EQ(run({"sim", "--from-csv", path("out/pacing.csv"), "--report", path("x.md")}).code, 2)
        << "not rows of a run";
    EXPECT_EQ(run({"sim", "--strategy", "lazy"}).code, 2);
    EXPECT_EQ(run({"sim", "--data-dir", path("nothing-here")}).code, 2);
}

}  // namespace
}  // namespace scenario
