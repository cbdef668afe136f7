// SPDX-License-Identifier: MIT
// The command line as a user types it: values after a space or an '=', flags before or after a
// command word, a forgotten value caught rather than swallowing the next flag, and the help and
// the manual page made from what the commands say of themselves.
#include "engine/app/CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/engine/ScopedAppIdentity.h"

namespace {

using namespace eng;

cli::Command::Reading read(const cli::Command& command, const std::vector<std::string>& words) {
    return command.read(words);
}

/// The options a line asked for, as one comparable text.
std::string described(const LaunchOptions& o) {
    std::ostringstream out;
    out << o.headless << " " << o.seconds << " " << o.frames << " " << o.screenshot << " ["
        << o.inputFile << "] " << o.windowWidth << "x" << o.windowHeight << " " << o.dataDir << " "
        << o.language << " " << o.assets << " " << o.seed.value_or(0) << " " << o.clock.value_or(0)
        << " " << o.version << o.manPage;
    for (const ShotRequest& s : o.shots) out << " shot " << s.time << " " << s.file;
    return out.str();
}

TEST(CommandLine, ReadsTheEngineFlagsAndTheAppsOwn) {
    CommandLine line;
    bool analytics = true;
    line.root().toggle("--no-analytics", "keep analytics off", [&] { analytics = false; });
    const auto r =
        read(line.root(), {"--headless", "--seconds", "2.5", "--shot", "1", "a.png", "--shot", "2",
                           "b.png", "--window", "270x480", "--seed", "42", "--clock", "1700000000",
                           "--lang", "ko", "--no-analytics", "--version"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.command, &line.root());
    const LaunchOptions& o = line.options();
    EXPECT_TRUE(o.headless);
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
    ASSERT_EQ(o.shots.size(), 2u);
    EXPECT_EQ(o.shots[1].file, "b.png");
    EXPECT_EQ(o.windowWidth, 270);
    EXPECT_EQ(o.windowHeight, 480);
    EXPECT_TRUE(o.windowGiven) << "its size wins over the last run's";
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.clock, 1700000000.0);
    EXPECT_EQ(o.language, "ko");
    EXPECT_TRUE(o.version);
    EXPECT_FALSE(analytics);
    EXPECT_EQ(r.arguments.uses("--shot").size(), 2u);
    const std::string help = line.root().helpText();
    EXPECT_NE(help.find("  --no-analytics"), std::string::npos) << help;
    EXPECT_NE(help.find("  --shot S FILE"), std::string::npos) << help;
}

TEST(CommandLine, AValueAfterAnEqualsSignIsTheSameAsTheNextWord) {
    const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> same = {
        {{"--data-dir", "saves/one"}, {"--data-dir=saves/one"}},
        {{"--seconds", "1.5", "--frames", "9"}, {"--seconds=1.5", "--frames=9"}},
        {{"--shot", "2", "a.png"}, {"--shot=2", "a.png"}},
        {{"--screenshot", "x=y.png"}, {"--screenshot=x=y.png"}},  // only the first '=' splits
        {{"--window", "64x48", "--lang", "ja"}, {"--window=64x48", "--lang=ja"}},
        {{"--seed", "7", "--clock", "5"}, {"--seed=7", "--clock=5"}},
        {{"--clock", "253402300799"}, {"--clock=253402300799"}},  // the last second of 9999
        {{"--assets", "a", "--input", "i"}, {"--assets=a", "--input=i"}},
        {{"--data-dir", ""}, {"--data-dir="}},
        // A value given after '=' is taken as written, even one that starts with "--".
        {{"--screenshot", "-a.png"}, {"--screenshot=-a.png"}},
    };
    for (const auto& [spaced, joined] : same) {
        CommandLine a, b;
        const auto ra = read(a.root(), spaced);
        const auto rb = read(b.root(), joined);
        ASSERT_TRUE(ra.error.empty()) << spaced[0] << ": " << ra.error;
        ASSERT_TRUE(rb.error.empty()) << joined[0] << ": " << rb.error;
        EXPECT_EQ(described(a.options()), described(b.options())) << joined[0];
    }
    CommandLine dashed;
    EXPECT_TRUE(read(dashed.root(), {"--screenshot=--x.png"}).error.empty());
    EXPECT_EQ(dashed.options().screenshot, "--x.png");
}

TEST(CommandLine, RefusesUnknownFlagsBadValuesAndForgottenValuesSayingWhich) {
    struct Case {
        std::vector<std::string> words;
        std::string error;
    };
    const std::vector<Case> bad = {
        {{"--what"}, "unknown flag \"--what\""},
        {{"--what=1"}, "unknown flag \"--what\""},
        {{"-x"}, "unknown flag \"-x\""},
        {{"--seconds"}, "--seconds needs S"},
        {{"--seconds", "-1"}, "--seconds: \"-1\" is not a positive number of seconds"},
        {{"--seconds="}, "--seconds: \"\" is not"},
        {{"--frames", "ten"}, "--frames: \"ten\" is not a positive frame count"},
        {{"--window", "540"}, "is not a size like 540x960"},
        {{"--window", "0x0"}, "is not a size like 540x960"},
        {{"--lang", "fr"}, "\"fr\" is not en, ko or ja"},
        {{"--seed", "-3"}, "is not a seed"},
        {{"--shot", "1"}, "--shot needs S FILE"},
        {{"--shot", "1", "--headless"}, "\"--headless\" is a flag, not FILE"},
        {{"--shot=1", "--frames", "2"}, "\"--frames\" is a flag, not FILE"},
        {{"--screenshot", "--headless"}, "\"--headless\" is a flag, not FILE"},
        {{"--data-dir", "--seconds", "1"}, "\"--seconds\" is a flag, not DIR"},
        {{"--data-dir", "--help"}, "\"--help\" is a flag, not DIR"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--help=1"}, "--help takes no value"},
        {{"play"}, "takes no arguments, and \"play\" is one"},
        {{"--clock", "1e300"}, "is not a Unix time"},
        {{"--clock", "253402300800"}, "is not a Unix time"},
        {{"--clock", "-1"}, "is not a Unix time"},
        // What is echoed shows its control bytes, never sends them to the terminal.
        {{"--seed", "1\x1b[2J"}, "\"1\\x1b[2J\" is not a seed"},
        {{"--what\r"}, "unknown flag \"--what\\x0d\""},
    };
    for (const Case& c : bad) {
        CommandLine line;
        const auto r = read(line.root(), c.words);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.words[0] << ": " << r.error;
        EXPECT_FALSE(r.help);
    }
}

/// A small program with the shapes the real ones have: a group of commands sharing a flag, a
/// command with arguments and one with flags of its own.
class Tree : public ::testing::Test {
  protected:
    Tree() {
        program.flag("--seed", {"N"}, "the game's seed");
        program.toggle("--headless", "no window");
        program.runs([this](const cli::Arguments&) { return ran("tapper"); });
        cli::Command& store = program.subcommand("store", "the store");
        store.flag("--data-dir", {"DIR"}, "the folder").shared();
        store.subcommand("dump", "every key").runs([this](const auto&) { return ran("dump"); });
        store.subcommand("set", "one key")
            .argument("KEY", "its name")
            .argument("TYPE", "its type",
                      [](const auto& v) { return v[0] == "int" ? "" : std::string("not int"); })
            .argument("VALUE", "its value")
            .runs([this](const auto&) { return ran("set"); });
        program.subcommand("sim", "a bot plays")
            .flag("--seed", {"N"}, "the bot's seed")
            .flag("--data-dir", {"DIR"}, "start from there")
            .runs([this](const auto&) { return ran("sim"); });
    }
    int ran(const std::string& which) {
        last = which;
        return 7;
    }

    ScopedAppIdentity identity_{{.name = "tapper"}};
    cli::Command program{"tapper", "a game"};
    std::string last;
};

TEST_F(Tree, FlagsStandBeforeOrAfterTheirCommandWordInEitherSpelling) {
    struct Case {
        std::vector<std::string> words;
        std::string command;
        std::string dataDir;
        std::vector<std::string> arguments;  // KEY TYPE VALUE when the command is set
    };
    const std::vector<Case> cases = {
        {{"store", "dump", "--data-dir", "D"}, "tapper store dump", "D", {}},
        {{"store", "dump", "--data-dir=D"}, "tapper store dump", "D", {}},
        {{"--data-dir", "D", "store", "dump"}, "tapper store dump", "D", {}},
        {{"--data-dir=D", "store", "dump"}, "tapper store dump", "D", {}},
        {{"store", "--data-dir", "D", "dump"}, "tapper store dump", "D", {}},
        {{"store", "set", "k", "int", "-5", "--data-dir", "D"},
         "tapper store set",
         "D",
         {"k", "int", "-5"}},
        {{"store", "set", "--data-dir=D", "k", "int", "1"},
         "tapper store set",
         "D",
         {"k", "int", "1"}},
        // "--" ends the flags: what follows is KEY TYPE VALUE even when it starts with "--".
        {{"store", "set", "--", "--k", "int", "--1"},
         "tapper store set",
         "",
         {"--k", "int", "--1"}},
        // A flag's value is not a command word, even when it reads like one.
        {{"--data-dir", "store", "store", "dump"}, "tapper store dump", "store", {}},
        // The same flag name means the command's own flag: the bot's folder, not the store's.
        {{"sim", "--data-dir", "D"}, "tapper sim", "D", {}},
        {{"--data-dir=D", "sim"}, "tapper sim", "D", {}},
        {{"--seed", "3", "--headless"}, "tapper", "", {}},
    };
    for (const Case& c : cases) {
        const auto r = read(program, c.words);
        std::string line;
        for (const std::string& w : c.words) line += w + " ";
        ASSERT_TRUE(r.error.empty()) << line << ": " << r.error;
        EXPECT_EQ(r.command->fullName(), c.command) << line;
        EXPECT_EQ(r.arguments.commandName(), c.command) << line;
        EXPECT_EQ(r.arguments.value("--data-dir"), c.dataDir) << line;
        if (!c.arguments.empty()) {
            EXPECT_EQ((std::vector<std::string>{r.arguments["KEY"], r.arguments["TYPE"],
                                                r.arguments["VALUE"]}),
                      c.arguments)
                << line;
        }
    }
}

TEST_F(Tree, MistakesNameTheCommandAndWhatIsWrong) {
    struct Case {
        std::vector<std::string> words;
        std::string command;
        std::string error;
    };
    const std::vector<Case> cases = {
        {{"stor"}, "tapper", "unknown command \"stor\" (commands: store, sim)"},
        {{"store"}, "tapper store", "needs a command: dump or set"},
        {{"store", "list"}, "tapper store", "unknown command \"list\" (commands: dump, set)"},
        {{"store", "set", "k"}, "tapper store set", "needs KEY TYPE VALUE"},
        {{"store", "set", "k", "int", "1", "2"},
         "tapper store set",
         "takes only KEY TYPE VALUE, and \"2\" is one word too many"},
        {{"store", "set", "k", "txt", "1"}, "tapper store set", "TYPE: not int"},
        {{"store", "dump", "extra"}, "tapper store dump", "takes no arguments"},
        // A flag of the program, not of the store: refused wherever it stands.
        {{"--headless", "store", "dump"}, "tapper store dump", "unknown flag \"--headless\""},
        {{"store", "dump", "--headless"}, "tapper store dump", "unknown flag \"--headless\""},
        {{"store", "dump", "--data-dir"}, "tapper store dump", "--data-dir needs DIR"},
        {{"store", "dump", "--data-dir", "--help"}, "tapper store dump", "is a flag, not DIR"},
        {{"sim", "--bogus=1"}, "tapper sim", "unknown flag \"--bogus\""},
    };
    for (const Case& c : cases) {
        const auto r = read(program, c.words);
        std::string line;
        for (const std::string& w : c.words) line += w + " ";
        EXPECT_EQ(r.command->fullName(), c.command) << line;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << line << ": " << r.error;
    }
    std::ostringstream out, err;
    EXPECT_EQ(program.execute({"store", "set", "k"}, out, err), 2);
    EXPECT_EQ(err.str(),
              "tapper store set: needs KEY TYPE VALUE\n"
              "Usage: tapper store set KEY TYPE VALUE [--data-dir DIR]\n"
              "Try 'tapper store set --help'.\n");
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(last, "") << "nothing ran";
}

TEST_F(Tree, HelpAnywhereIsTheHelpOfTheCommandTheLineNames) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--help"}, "tapper"},
        {{"-h"}, "tapper"},
        {{"--help", "store"}, "tapper store"},
        {{"store", "--help"}, "tapper store"},
        {{"store", "-h", "set"}, "tapper store set"},
        {{"store", "set", "--help"}, "tapper store set"},  // its arguments may be missing
        {{"store", "set", "k", "txt", "1", "-h"}, "tapper store set"},  // or wrong
    };
    for (const auto& [words, command] : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(program.execute(words, out, err), 0) << command << err.str();
        EXPECT_TRUE(out.str().starts_with("Usage: " + command)) << out.str();
        EXPECT_EQ(err.str(), "");
    }
    std::ostringstream out, err;
    EXPECT_EQ(program.execute({"store", "set", "k", "int", "1"}, out, err), 7);
    EXPECT_EQ(last, "set");
}

TEST_F(Tree, TheHelpListsUsageCommandsFlagsAndSectionsWrappedToTheTerminal) {
    program.describe("A game.\n\nExamples:\n  tapper --headless\n  tapper store dump");
    program.section("Environment",
                    "TAPPER_LOG chooses how much is logged, " + std::string(60, 'x'));
    program.section("Keys", "  Space = tap");
    program.section("Keys", "  M = mute");
    const std::string help = program.helpText();
    EXPECT_TRUE(
        help.starts_with("Usage: tapper [--seed N] [--headless]\n"
                         "       tapper store dump [--data-dir DIR]\n"
                         "       tapper store set KEY TYPE VALUE [--data-dir DIR]\n"
                         "       tapper sim [--seed N] [--data-dir DIR]\n\n"
                         "A game.\n\nExamples:\n\n  tapper --headless\n"))
        << help;
    EXPECT_NE(help.find("  store dump | set KEY TYPE VALUE\n"
                        "                        the store\n"),
              std::string::npos)
        << help;
    EXPECT_NE(help.find("\nEnvironment:\n  TAPPER_LOG chooses how much is logged,\n  xxxx"),
              std::string::npos)
        << help;
    EXPECT_NE(help.find("\nKeys:\n    Space = tap\n    M = mute\n"), std::string::npos) << help;
    for (std::istringstream lines(help); !lines.eof();) {
        std::string l;
        std::getline(lines, l);
        EXPECT_LE(l.size(), 80u) << l;
    }
    const std::string set = read(program, {"store", "set", "--help"}).command->helpText();
    EXPECT_NE(set.find("Arguments:\n  KEY                   its name\n"), std::string::npos) << set;
    EXPECT_NE(set.find("  --data-dir DIR        the folder\n"), std::string::npos)
        << "the group's shared flag is listed with the command's own\n"
        << set;
}

TEST_F(Tree, TheManualPageHoldsEveryCommandInRoff) {
    program.describe("A game -- with dashes.\n\n  tapper --headless");
    program.section("Files", "~/.local/share/tapper/ holds .dotted names");
    const std::string page = program.manPage("6", "tapper 1.0");
    for (const char* part :
         {".TH TAPPER 6 \"\" \"tapper 1.0\" \"Games\"\n", ".SH NAME\ntapper \\- a game\n",
          ".SH SYNOPSIS\n.nf\ntapper [\\-\\-seed N] [\\-\\-headless]\n"
          "tapper store dump [\\-\\-data\\-dir DIR]\n",
          "A game \\-\\- with dashes.\n.PP\n.nf\n  tapper \\-\\-headless\n.fi\n",
          ".TP\n.BI \"\\-\\-seed \" N\nthe game's seed\n", ".SH COMMANDS\n",
          ".SS \"tapper store set KEY TYPE VALUE [\\-\\-data\\-dir DIR]\"\n",
          ".TP\n.I KEY\nits name\n", ".SS \"tapper sim [\\-\\-seed N] [\\-\\-data\\-dir DIR]\"\n",
          ".BI \"\\-\\-seed \" N\nthe bot's seed\n",
          ".SH FILES\n~/.local/share/tapper/ holds .dotted names\n"})
        EXPECT_NE(page.find(part), std::string::npos) << part << "\n" << page;
    // No line of text may be taken for a roff request.
    for (std::istringstream lines(page); !lines.eof();) {
        std::string l;
        std::getline(lines, l);
        if (l.starts_with(".") || l.starts_with("'")) {
            EXPECT_TRUE(l.starts_with(".TH ") || l.starts_with(".SH ") || l.starts_with(".SS ") ||
                        l == ".TP" || l == ".PP" || l == ".nf" || l == ".fi" ||
                        l.starts_with(".B ") || l.starts_with(".I ") || l.starts_with(".BR ") ||
                        l.starts_with(".BI "))
                << l;
        }
    }
}

TEST(CommandLine, TheKeysAreListedTheEnginesFirstThenTheApps) {
    CommandLine line;
    EXPECT_FALSE(line.options().windowGiven) << "no --window: the window of the last run";
    line.addKey("Space", "tap the food");
    const std::string help = line.root().helpText();
    const std::size_t keys = help.find("\nKeys:\n");
    ASSERT_NE(keys, std::string::npos) << help;
    for (const char* key :
         {"Escape, Backspace = back\n", "F11 = full screen", "Space = tap the food\n"})
        EXPECT_NE(help.find(key, keys), std::string::npos) << key << help;
    EXPECT_LT(help.find("F11"), help.find("Space"));
}

}  // namespace
