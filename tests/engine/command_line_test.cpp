// SPDX-License-Identifier: MIT
// The flags and command words as a user types them: values after a space or an '=', flags before
// or after a command word, a forgotten value caught rather than swallowing the next flag.
#include "engine/app/CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace eng;

struct Parsed {
    bool ok = false;
    std::string error;
};

Parsed parse(CommandLine& flags, const std::vector<std::string>& words) {
    std::vector<std::string> line = {"tapper"};
    line.insert(line.end(), words.begin(), words.end());
    std::vector<char*> argv;
    for (std::string& w : line) argv.push_back(w.data());
    Parsed p;
    p.ok = flags.parse(static_cast<int>(argv.size()), argv.data(), 1, p.error);
    return p;
}

/// The options a line asked for, as one comparable text.
std::string described(const LaunchOptions& o) {
    std::ostringstream out;
    out << o.headless << " " << o.seconds << " " << o.frames << " " << o.screenshot << " ["
        << o.inputFile << "] " << o.windowWidth << "x" << o.windowHeight << " " << o.dataDir << " "
        << o.language << " " << o.assets << " " << o.seed.value_or(0) << " " << o.clock.value_or(0);
    for (const ShotRequest& s : o.shots) out << " shot " << s.time << " " << s.file;
    return out.str();
}

TEST(CommandLine, ReadsTheEngineFlagsAndTheGamesOwn) {
    CommandLine flags;
    bool analytics = true;
    flags.addSwitch("--no-analytics", "keep analytics off", [&] { analytics = false; });
    const Parsed p = parse(flags, {"--headless", "--seconds", "2.5", "--shot", "1", "a.png",
                                   "--shot", "2", "b.png", "--window", "270x480", "--seed", "42",
                                   "--clock", "1700000000", "--lang", "ko", "--no-analytics"});
    ASSERT_TRUE(p.ok) << p.error;
    const LaunchOptions& o = flags.options();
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
    EXPECT_FALSE(analytics);
    EXPECT_NE(flags.helpText("tapper").find("--no-analytics"), std::string::npos);
    EXPECT_NE(flags.helpText("tapper").find("--shot S FILE"), std::string::npos);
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
    };
    for (const auto& [spaced, joined] : same) {
        CommandLine a, b;
        const Parsed pa = parse(a, spaced);
        const Parsed pb = parse(b, joined);
        ASSERT_TRUE(pa.ok) << spaced[0] << ": " << pa.error;
        ASSERT_TRUE(pb.ok) << joined[0] << ": " << pb.error;
        EXPECT_EQ(described(a.options()), described(b.options())) << joined[0];
    }
}

TEST(CommandLine, RejectsUnknownFlagsBadValuesAndForgottenValues) {
    struct Case {
        std::vector<std::string> words;
        std::string error;  // a part of the message, or empty for any
    };
    const std::vector<Case> bad = {
        {{"--what"}, "unknown flag \"--what\""},
        {{"--what=1"}, "unknown flag \"--what\""},
        {{"-x"}, "unknown flag"},
        {{"--seconds"}, "--seconds needs S"},
        {{"--seconds", "-1"}, ""},
        {{"--seconds="}, ""},
        {{"--frames", "ten"}, ""},
        {{"--window", "540"}, ""},
        {{"--window", "0x0"}, ""},
        {{"--lang", "fr"}, ""},
        {{"--seed", "-3"}, ""},
        {{"--shot", "1"}, "--shot needs S FILE"},
        {{"--shot", "1", "--headless"}, "\"--headless\" is a flag, not FILE"},
        {{"--shot=1", "--frames", "2"}, "\"--frames\" is a flag, not FILE"},
        {{"--screenshot", "--headless"}, "\"--headless\" is a flag, not FILE"},
        {{"--data-dir", "--seconds", "1"}, "\"--seconds\" is a flag, not DIR"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--help=1"}, "--help takes no value"},
        {{"play"}, "unknown command \"play\""},
        {{"--clock", "1e300"}, "is not a Unix time"},
        {{"--clock", "253402300800"}, "is not a Unix time"},
        {{"--clock", "-1"}, "is not a Unix time"},
        // What is echoed shows its control bytes, never sends them to the terminal.
        {{"--seed", "1\x1b[2J"}, "\"1\\x1b[2J\" is not a seed"},
        {{"--what\r"}, "unknown flag \"--what\\x0d\""},
        {{"pl\x07"
          "ay"},
         "unknown command \"pl\\x07ay\""},
    };
    for (const Case& c : bad) {
        CommandLine flags;
        const Parsed p = parse(flags, c.words);
        EXPECT_FALSE(p.ok) << c.words[0];
        EXPECT_FALSE(p.error.empty());
        EXPECT_NE(p.error.find(c.error), std::string::npos) << p.error;
    }
}

TEST(CommandLine, ACommandWordTakesEveryOtherWordWhereverTheFlagsStand) {
    const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> cases = {
        {{"store", "dump", "--data-dir", "D"}, {"dump", "--data-dir", "D"}},
        {{"--data-dir", "D", "store", "dump"}, {"--data-dir", "D", "dump"}},
        {{"--data-dir=D", "store", "set", "k", "int", "1"},
         {"--data-dir=D", "set", "k", "int", "1"}},
        // A flag's value is not a command word, even when it reads like one.
        {{"--data-dir", "store", "store", "dump"}, {"--data-dir", "store", "dump"}},
        {{"--help", "store"}, {"--help"}},
        {{"store"}, {}},
        // Flags the command does not know reach it too: the command refuses them itself.
        {{"--headless", "store", "dump"}, {"--headless", "dump"}},
    };
    for (const auto& [line, expected] : cases) {
        CommandLine flags;
        std::vector<std::string> got;
        flags.addCommand("store", "dump", "the store", [&](const std::vector<std::string>& w) {
            got = w;
            return 7;
        });
        const Parsed p = parse(flags, line);
        ASSERT_TRUE(p.ok) << p.error;
        ASSERT_TRUE(flags.command().run) << line[0];
        EXPECT_EQ(flags.command().run(flags.command().words), 7);
        EXPECT_EQ(got, expected) << line[0];
    }
    CommandLine flags;
    flags.addCommand("store", "dump | set KEY TYPE VALUE", "the store",
                     [](const auto&) { return 0; });
    EXPECT_FALSE(flags.command().run);
    const Parsed none = parse(flags, {"--headless", "--frames", "1"});
    ASSERT_TRUE(none.ok) << none.error;
    EXPECT_FALSE(flags.command().run) << "a line without a command word plays";
    EXPECT_NE(parse(flags, {"stor"}).error.find("(commands: store)"), std::string::npos);
    const std::string help = flags.helpText("tapper");
    EXPECT_NE(help.find("tapper [FLAGS] COMMAND"), std::string::npos) << help;
    EXPECT_NE(help.find("  store dump | set KEY TYPE VALUE"), std::string::npos) << help;
}

TEST(CommandLine, AHelpOfSeveralLinesKeepsToItsColumn) {
    CommandLine flags;
    flags.addSwitch("--two-lines", "first line\nsecond line", [] {});
    const std::string help = flags.helpText("tapper");
    EXPECT_NE(help.find("  --two-lines           first line\n"
                        "                        second line\n"),
              std::string::npos)
        << help;
}

TEST(CommandLine, TheKeysAreListedTheEnginesFirstThenTheGames) {
    CommandLine flags;
    EXPECT_FALSE(flags.options().windowGiven) << "no --window: the window of the last run";
    flags.addKey("Space", "tap the food");
    const std::string help = flags.helpText("tapper");
    const std::size_t keys = help.find("\nKeys:\n");
    ASSERT_NE(keys, std::string::npos) << help;
    for (const char* line :
         {"  Escape/Backspace = back\n", "  F11 = full screen\n", "  Space = tap the food\n"})
        EXPECT_NE(help.find(line, keys), std::string::npos) << line << help;
    EXPECT_LT(help.find("F11"), help.find("Space"));
}

}  // namespace
