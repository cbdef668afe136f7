// The executable as a newcomer meets it: help on every command, mistakes refused at once with exit
// code 2 and a message saying what is wrong, flags in any order and either spelling, and a headless
// try-out that leaves the player's own save alone.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/engine/ScopedEnv.h"
#include "tests/scenario/GameRun.h"

namespace scenario {
namespace {

namespace fs = std::filesystem;

struct Said {
    int code = 0;
    /// Standard output and errors together.
    std::string text;
};

class FrontDoor : public ::testing::Test {
  protected:
    Said run(const std::vector<std::string>& args) {
        const std::string log = folder_ / ("run-" + std::to_string(++runs_) + ".log");
        Said said;
        said.code = runExecutable(args, log, log);
        std::ifstream in(log);
        said.text.assign(std::istreambuf_iterator<char>(in), {});
        return said;
    }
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
        {{"--help"}, 0, "  store dump | set KEY TYPE VALUE"},
        {{"--help"}, 0, "fresh temporary data folder, removed at exit"},
        {{"-h"}, 0, "Usage: "},
        {{"store", "--help"}, 0, "usage: yarvel store dump [--data-dir DIR]"},
        {{"--help", "store"}, 0, "usage: yarvel store dump [--data-dir DIR]"},
        {{"store", "-h"}, 0, "usage: yarvel store dump"},
        {{"--help"}, 0, "  sim [FLAGS]"},
        {{"--help"}, 0, "  save export FILE | import FILE | info"},
        {{"save", "--help"}, 0, "usage: yarvel save export FILE [--data-dir DIR]"},
        {{"store", "backups", "--help"}, 0, "usage: yarvel store backups [--data-dir DIR]"},
        {{"store", "--help"}, 0, "yarvel store restore FILE [--data-dir DIR]"},
        {{"save", "import"}, 2, "expected \"export FILE\", \"import FILE\" or \"info\""},
        {{"save", "import", path("empty")}, 2, "cannot read"},
        {{"store", "restore"}, 2, "expected \"backups\" or \"restore FILE\""},
        {{"sim", "--help"}, 0, "Usage: yarvel sim [FLAGS]"},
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
        {{"store", "dump", "--data-dir"}, 2, "--data-dir needs a folder"},
        {{"store", "list"}, 2, "expected \"dump\" or \"set KEY TYPE VALUE\""},
        {{"--headless", "store", "dump"}, 2, "unknown option --headless"},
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

TEST_F(FrontDoor, TheStoreCommandTakesItsFlagsBeforeOrAfterAndWithAnEqualsSign) {
    const std::string dir = path("player");
    ASSERT_EQ(run({"--data-dir", dir, "store", "set", "vux_DayNumberData", "int", "4"}).code, 0);
    ASSERT_EQ(run({"--data-dir=" + dir, "store", "set", "vux_CoinData", "text", "12"}).code, 0);
    const std::vector<std::vector<std::string>> dumps = {
        {"store", "dump", "--data-dir", dir}, {"store", "dump", "--data-dir=" + dir},
        {"--data-dir", dir, "store", "dump"}, {"--data-dir=" + dir, "store", "dump"},
        {"store", "--data-dir", dir, "dump"},
    };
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
    fs::create_directories(path("tmp"));
    ScopedEnv home("XDG_DATA_HOME", path("share").c_str());
    ScopedEnv tmp("TMPDIR", path("tmp").c_str());
    const Said said =
        run({"--headless", "--seconds", "3", "--seed", "7", "--screenshot", path("last.png")});
    EXPECT_EQ(said.code, 0) << said.text;
    EXPECT_NE(said.text.find("playing on the fresh data folder " + path("tmp") + "/yarvel-run-"),
              std::string::npos)
        << said.text;
    EXPECT_TRUE(fs::is_regular_file(path("last.png"))) << "it did play";
    EXPECT_FALSE(fs::exists(path("share"))) << "the player's own data folder was touched";
    EXPECT_TRUE(fs::is_empty(path("tmp"))) << "the fresh data folder was left behind";
}

TEST_F(FrontDoor, TheSimWritesItsFilesAndLeavesEveryOtherFileAlone) {
    fs::create_directories(path("out"));
    // A file beside the plot, named as a temporary CSV for it would be: it must survive.
    { std::ofstream(path("out/pacing.csv")) << "the player's own notes\n"; }
    const Said played = run({"sim", "--hours=0.02", "--seed", "3", "--csv", path("out/rows.csv"),
                             "--report", path("out/report.md"), "--plot", path("out/pacing.png")});
    ASSERT_EQ(played.code, 0) << played.text;
    EXPECT_NE(played.text.find("done: day "), std::string::npos) << played.text;
    EXPECT_TRUE(fs::file_size(path("out/pacing.png")) > 0);
    std::ifstream notes(path("out/pacing.csv"));
    std::string line;
    std::getline(notes, line);
    EXPECT_EQ(line, "the player's own notes");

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
