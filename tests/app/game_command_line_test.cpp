// SPDX-License-Identifier: MIT
// The yarvel executable's own command line, read without running anything: every command, both
// spellings of a flag's value, flags before and after the command word, bad values, unknown
// flags and help.
#include "program/GameCommandLine.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/AppShell.h"
#include "engine/app/CommandLine.h"
#include "engine/host/Host.h"
#include "tests/engine/ScopedAppIdentity.h"

namespace {

class GameCommandLine : public ::testing::Test {
  protected:
    GameCommandLine() {
        defineGameCommandLine(
            line_, out_, err_,
            {.noAnalytics = [this] { analyticsOff_ = true; }, .engineTestScene = [] {}});
        // What eng::launch gives the program's own command: the game itself.
        line_.root().runs([](const eng::cli::Arguments&) { return 0; });
    }
    ~GameCommandLine() override { eng::host::setDataDir(""); }

    eng::cli::Command::Reading read(const std::vector<std::string>& words) {
        return line_.root().read(words);
    }

    ScopedAppIdentity identity_{AppShell::identity()};
    std::ostringstream out_, err_;
    eng::CommandLine line_{"6"};
    bool analyticsOff_ = false;
};

std::string joined(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& w : words) line += w + " ";
    return line;
}

TEST_F(GameCommandLine, EveryCommandReadsItsWordsAndFlagsInAnyOrderAndSpelling) {
    struct Case {
        std::vector<std::string> words;
        std::string command;
        std::string flag;   // a flag the command must have been given...
        std::string value;  // ...with this value
    };
    const std::vector<Case> cases = {
        {{"--headless", "--seconds", "2"}, "yarvel", "--seconds", "2"},
        {{"--headless", "--seconds=2", "--no-analytics"}, "yarvel", "--seconds", "2"},
        {{"store", "dump", "--data-dir", "D"}, "yarvel store dump", "--data-dir", "D"},
        {{"store", "dump", "--data-dir=D"}, "yarvel store dump", "--data-dir", "D"},
        {{"--data-dir", "D", "store", "dump"}, "yarvel store dump", "--data-dir", "D"},
        {{"--data-dir=D", "store", "dump"}, "yarvel store dump", "--data-dir", "D"},
        {{"store", "--data-dir", "D", "dump"}, "yarvel store dump", "--data-dir", "D"},
        {{"store", "set", "vux_CoinData", "text", "12", "--data-dir=D"},
         "yarvel store set",
         "--data-dir",
         "D"},
        {{"--data-dir", "D", "store", "set", "k", "int", "-5"},
         "yarvel store set",
         "--data-dir",
         "D"},
        {{"store", "backups", "--data-dir", "D"}, "yarvel store backups", "--data-dir", "D"},
        {{"--data-dir=D", "store", "restore", "settings-x.db"},
         "yarvel store restore",
         "--data-dir",
         "D"},
        {{"save", "export", "out.json", "--data-dir", "D"},
         "yarvel save export",
         "--data-dir",
         "D"},
        {{"--data-dir", "D", "save", "import", "in.json"}, "yarvel save import", "--data-dir", "D"},
        {{"save", "--data-dir=D", "import", "in.json"}, "yarvel save import", "--data-dir", "D"},
        {{"sim", "--hours", "0.5", "--strategy=idle"}, "yarvel sim", "--strategy", "idle"},
        {{"--seed=4", "sim", "--hours=2"}, "yarvel sim", "--seed", "4"},
        {{"sim", "--plot", "p.png", "--csv=r.csv", "--report", "r.md"},
         "yarvel sim",
         "--csv",
         "r.csv"},
        {{"sim", "--from-csv", "r.csv"}, "yarvel sim", "--from-csv", "r.csv"},
        {{"sim", "--data-dir", "D"}, "yarvel sim", "--data-dir", "D"},
        {{"sim", "--save-to=S", "--hours", "1"}, "yarvel sim", "--save-to", "S"},
    };
    for (const Case& c : cases) {
        const auto r = read(c.words);
        ASSERT_TRUE(r.error.empty()) << joined(c.words) << ": " << r.error;
        EXPECT_FALSE(r.help);
        EXPECT_EQ(r.command->fullName(), c.command) << joined(c.words);
        EXPECT_EQ(r.arguments.value(c.flag), c.value) << joined(c.words);
    }
    EXPECT_TRUE(analyticsOff_);
    EXPECT_EQ(read({"save", "import", "a.json"}).arguments["FILE"], "a.json");
    const auto set = read({"store", "set", "--", "--odd", "text", "--v"});
    EXPECT_EQ(set.arguments["KEY"], "--odd");
    EXPECT_EQ(set.arguments["VALUE"], "--v");
}

TEST_F(GameCommandLine, MistakesAreRefusedNamingTheCommandAndWhatIsWrong) {
    struct Case {
        std::vector<std::string> words;
        std::string command;
        std::string error;
    };
    const std::vector<Case> cases = {
        {{"play"}, "yarvel", "unknown command \"play\" (commands: store, save, cloud, sim)"},
        {{"--what"}, "yarvel", "unknown flag \"--what\""},
        {{"--seconds", "soon"}, "yarvel", "--seconds: \"soon\" is not a positive number"},
        {{"--clock=253402300800"}, "yarvel", "is not a Unix time from 0 (1970)"},
        {{"store"}, "yarvel store", "needs a command: dump, set, backups or restore"},
        {{"store", "list"}, "yarvel store", "unknown command \"list\""},
        {{"store", "set", "k", "int"}, "yarvel store set", "needs KEY TYPE VALUE"},
        {{"store", "dump", "x"}, "yarvel store dump", "takes no arguments"},
        {{"store", "restore"}, "yarvel store restore", "needs FILE"},
        {{"store", "backups", "--data-dir"}, "yarvel store backups", "--data-dir needs DIR"},
        {{"store", "dump", "--data-dir", "--seed", "1"}, "yarvel store dump", "is a flag, not DIR"},
        {{"--headless", "store", "dump"}, "yarvel store dump", "unknown flag \"--headless\""},
        {{"store", "dump", "--seconds=1"}, "yarvel store dump", "unknown flag \"--seconds\""},
        {{"save"}, "yarvel save", "needs a command: export, import or info"},
        {{"save", "export"}, "yarvel save export", "needs FILE"},
        {{"save", "import", "a", "b"}, "yarvel save import", "\"b\" is one word too many"},
        {{"save", "export", "f", "--force"}, "yarvel save export", "unknown flag \"--force\""},
        {{"sim", "--strategy", "lazy"}, "yarvel sim", "\"lazy\" is not active, idle or mixed"},
        {{"sim", "--hours=0"}, "yarvel sim", "--hours: \"0\" is not a number of hours"},
        {{"sim", "--hours", "9000"}, "yarvel sim", "at most a year"},
        {{"sim", "--seed", "-1"}, "yarvel sim", "--seed: \"-1\" is not a whole number"},
        {{"sim", "--csv"}, "yarvel sim", "--csv needs FILE"},
        {{"sim", "--save-to", "--seed", "1"}, "yarvel sim", "\"--seed\" is a flag, not DIR"},
        {{"sim", "--plot", "--csv", "r.csv"}, "yarvel sim", "\"--csv\" is a flag, not FILE.png"},
        {{"sim", "extra"}, "yarvel sim", "takes no arguments"},
        {{"sim", "--headless"}, "yarvel sim", "unknown flag \"--headless\""},
    };
    for (const Case& c : cases) {
        const auto r = read(c.words);
        EXPECT_EQ(r.command->fullName(), c.command) << joined(c.words);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << joined(c.words) << ": " << r.error;
    }
}

TEST_F(GameCommandLine, HelpOnEveryCommandTellsItsUsageFlagsAndWhatItDoes) {
    struct Case {
        std::vector<std::string> words;
        std::vector<std::string> says;
    };
    const std::vector<Case> cases = {
        {{"--help"},
         {"Usage: yarvel [FLAGS]\n       yarvel store dump [--data-dir DIR]\n",
          "       yarvel sim [FLAGS]\n", "  --clock EPOCH", "253402300799",
          "YARVEL_LOG=debug|info|warn|error|silent", "LC_ALL, LC_MESSAGES, LANG and LANGUAGE",
          "$XDG_DATA_HOME/yarvel/", "dpkg -r yarvel", "\nKeys:\n", "Space = tap the food"}},
        {{"-h"}, {"Usage: yarvel [FLAGS]"}},
        {{"store", "--help"},
         {"Usage: yarvel store dump [--data-dir DIR]\n       yarvel store set KEY TYPE VALUE",
          "  backups ", "  restore FILE ", "  --data-dir DIR"}},
        {{"--help", "store"}, {"Usage: yarvel store dump"}},
        {{"store", "set", "-h"},
         {"Usage: yarvel store set KEY TYPE VALUE [--data-dir DIR]\n", "Arguments:\n  KEY"}},
        {{"store", "backups", "--help"}, {"Usage: yarvel store backups [--data-dir DIR]\n"}},
        {{"store", "restore", "--help"}, {"Usage: yarvel store restore FILE [--data-dir DIR]\n"}},
        {{"save", "--help"}, {"Usage: yarvel save export FILE [--data-dir DIR]\n", "Exit status:"}},
        {{"save", "import", "--help"}, {"Usage: yarvel save import FILE [--data-dir DIR]\n"}},
        {{"sim", "--help"},
         {"Usage: yarvel sim [FLAGS]\n", "  --strategy active|idle|mixed", "  --from-csv FILE"}},
        {{"sim", "--hours", "0", "--help"}, {"Usage: yarvel sim [FLAGS]\n"}},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(line_.root().execute(c.words, out, err), 0) << joined(c.words) << err.str();
        for (const std::string& part : c.says)
            EXPECT_NE(out.str().find(part), std::string::npos)
                << joined(c.words) << " lacks " << part << "\n"
                << out.str();
        EXPECT_EQ(err.str(), "");
    }
}

TEST_F(GameCommandLine, TheManualPageHoldsTheWholeHelp) {
    const std::string page = line_.root().manPage("6", "yarvel 0.1.0");
    for (const char* part :
         {".TH YARVEL 6 ", ".SH NAME\nyarvel \\- idle tapping game", ".SH SYNOPSIS\n",
          ".BI \"\\-\\-clock \" EPOCH\n", "253402300799", ".SH COMMANDS\n",
          ".SS \"yarvel store set KEY TYPE VALUE [\\-\\-data\\-dir DIR]\"\n",
          ".SS \"yarvel sim [FLAGS]\"\n", ".BI \"\\-\\-strategy \" active|idle|mixed\n",
          ".SH KEYS\n", ".SH ENVIRONMENT\nYARVEL_LOG=debug|info|warn|error|silent", ".SH FILES\n",
          "$XDG_DATA_HOME/yarvel/", "dpkg \\-r yarvel", ".SH EXIT STATUS\n"})
        EXPECT_NE(page.find(part), std::string::npos) << part << "\n" << page;
}

}  // namespace
