// SPDX-License-Identifier: MIT
#include "engine/store/StoreCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/host/Host.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/StoreLock.h"
#include "tests/engine/ScopedAppIdentity.h"
#include "tests/engine/TempFolder.h"

namespace {

struct Result {
    int code;
    std::string out;
    std::string err;
};

// Takes the words after the program's own name and catches both streams as strings, so nothing
// reaches the console.
Result run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = eng::runStoreCommand(args, out, err);
    return {code, out.str(), err.str()};
}

class StoreCommand : public ::testing::Test {
  protected:
    // The data folder is a setting of the whole process; clearing it keeps one test's folder from
    // reaching the next.
    ~StoreCommand() override { eng::host::setDataDir(""); }
    // The messages checked below begin with this name, as in "tapper store set:".
    ScopedAppIdentity identity_{{.name = "tapper"}};
    Result inFolder(std::vector<std::string> args) {
        // Goes in front, so a "--" among the test's own words cannot turn the option into a plain
        // argument.
        args.insert(args.begin(), {"--data-dir", dir_ / "player"});
        return run(std::move(args));
    }
    TempFolder dir_;
};

TEST_F(StoreCommand, SetThenDumpEveryType) {
    // Picks spellings that could get lost on the way: 0 for false, the lowest 32-bit int,
    // mixed-case hex and an empty byte string.
    const std::vector<std::vector<std::string>> sets = {
        {"vux_BgmMuteData", "bool", "true"},
        {"vux_SfxMuteData", "bool", "0"},
        {"vux_DayNumberData", "int", "-2147483648"},
        {"vux_SnowTimeData", "float", "0.1"},
        {"vux_LastPlayTimeData", "double", "1766448000.25"},
        {"vux_CoinData", "text", "12345"},
        {"vux_GoldBoxLevelData", "bytes", "0100FFab"},
        {"vux_BuffInfoData", "bytes", ""},
    };
    for (const auto& s : sets) {
        const Result r = inFolder({"set", s[0], s[1], s[2]});
        EXPECT_EQ(r.code, 0) << s[0] << ": " << r.err;
    }
    const Result dump = inFolder({"dump"});
    EXPECT_EQ(dump.code, 0);
    // One JSON object a line, sorted by key and not in the order of setting. The float prints as
    // 0.1, not as its longer double value, and hex comes back in lower case.
    EXPECT_EQ(
        dump.out,
        "{\"key\": \"vux_BgmMuteData\", \"type\": \"bool\", \"value\": true}\n"
        "{\"key\": \"vux_BuffInfoData\", \"type\": \"bytes\", \"value\": \"\"}\n"
        "{\"key\": \"vux_CoinData\", \"type\": \"text\", \"value\": \"12345\"}\n"
        "{\"key\": \"vux_DayNumberData\", \"type\": \"int\", \"value\": -2147483648}\n"
        "{\"key\": \"vux_GoldBoxLevelData\", \"type\": \"bytes\", \"value\": \"0100ffab\"}\n"
        "{\"key\": \"vux_LastPlayTimeData\", \"type\": \"double\", \"value\": 1766448000.25}\n"
        "{\"key\": \"vux_SfxMuteData\", \"type\": \"bool\", \"value\": false}\n"
        "{\"key\": \"vux_SnowTimeData\", \"type\": \"float\", \"value\": 0.1}\n");
    eng::SettingsStore store(dir_ / "player/settings.db");
    EXPECT_EQ(store.getFloat("vux_SnowTimeData"), 0.1f);
    EXPECT_EQ(store.getBytes("vux_GoldBoxLevelData"), (eng::SettingBytes{0x01, 0x00, 0xff, 0xab}));
}

TEST_F(StoreCommand, TextAndKeysAreEscapedIntoValidJson) {
    {
        eng::SettingsStore store(dir_ / "player/settings.db");
        // Written through the store, not the command. The dump must escape quote, backslash and
        // control characters, keep the Hangul as it is, and turn the lone byte 0xff, which is not
        // valid UTF-8, into U+FFFD.
        store.setText("quote\"back\\slash", "line\nbreak\ttab \x01 한 \xff end");
    }
    const Result dump = inFolder({"dump"});
    EXPECT_EQ(dump.out,
              "{\"key\": \"quote\\\"back\\\\slash\", \"type\": \"text\", \"value\": "
              "\"line\\nbreak\\ttab \\u0001 한 \\ufffd end\"}\n");
}

TEST_F(StoreCommand, BadTypesAndValuesAreRefusedWithExitCode2) {
    // Near misses: 2147483648 is one above the int range, 1e50 overflows a float, "1.5 " has a
    // trailing space, "abc" has an odd number of hex digits, and "+1" has the right length but a
    // sign in it.
    const std::vector<std::vector<std::string>> bad = {
        {"k", "integer", "1"},      {"k", "bool", "yes"},   {"k", "int", "12x"},
        {"k", "int", "2147483648"}, {"k", "int", ""},       {"k", "float", "1e50"},
        {"k", "float", "nan"},      {"k", "double", "abc"}, {"k", "double", "1.5 "},
        {"k", "bytes", "abc"},      {"k", "bytes", "zz"},   {"k", "bytes", "+1"},
    };
    for (const auto& b : bad) {
        const Result r = inFolder({"set", b[0], b[1], b[2]});
        EXPECT_EQ(r.code, 2) << b[1] << " " << b[2];
        EXPECT_NE(r.err.find("tapper store set:"), std::string::npos) << r.err;
    }
    // None of the twelve refusals may leave a key behind.
    EXPECT_EQ(inFolder({"dump"}).out, "");
}

TEST_F(StoreCommand, UsageErrorsAndHelp) {
    EXPECT_EQ(inFolder({}).code, 2);
    EXPECT_EQ(inFolder({"set", "k", "int"}).code, 2);
    EXPECT_EQ(inFolder({"dump", "extra"}).code, 2);
    EXPECT_EQ(inFolder({"remove", "k"}).code, 2);
    EXPECT_EQ(inFolder({"dump", "--verbose"}).code, 2);
    EXPECT_EQ(run({"dump", "--data-dir"}).code, 2);
    // The word after --data-dir is neither used as a folder nor obeyed as a request for help.
    EXPECT_EQ(run({"dump", "--data-dir", "--help"}).code, 2);  // a forgotten folder
    const Result help = run({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("tapper store set KEY TYPE VALUE"), std::string::npos);
}

TEST_F(StoreCommand, ValuesThatLookLikeOptionsFollowTheDoubleDash) {
    // Without the "--", the last word would be read as an unknown option. A negative number, as in
    // the next call, needs no such mark.
    EXPECT_EQ(inFolder({"set", "--", "k", "text", "--not-an-option"}).code, 0);
    EXPECT_EQ(inFolder({"set", "n", "int", "-5"}).code, 0);
    eng::SettingsStore store(dir_ / "player/settings.db");
    EXPECT_EQ(store.getText("k"), "--not-an-option");
    EXPECT_EQ(store.getInt("n"), -5);
}

TEST_F(StoreCommand, DumpingAFolderWithNoStoreListsNothingAndCreatesNothing) {
    const Result r = inFolder({"dump"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "");
    // Opening a database normally creates its file, so a dump has to notice the missing store
    // first.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "player/settings.db"));
}

TEST_F(StoreCommand, TheDataDirOptionChoosesTheFolder) {
    // Uses run directly, because inFolder would add a second --data-dir. This also covers the form
    // with an equals sign.
    EXPECT_EQ(run({"--data-dir=" + (dir_ / "elsewhere"), "set", "k", "int", "4"}).code, 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(dir_ / "elsewhere/settings.db"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "player"));
}

}  // namespace

namespace {

// Before, a symlink loop at the store's place threw out of std::filesystem::exists and aborted.
TEST_F(StoreCommand, AStoreThatCannotBeLookedAtIsAnErrorNotAnAbort) {
    std::filesystem::create_directories(dir_ / "player");
    // The relative target is looked up in the link's own folder, so the link points at itself and
    // following it fails with the system's error for link loops.
    std::filesystem::create_symlink("settings.db", dir_ / "player/settings.db");
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"dump"}, {"set", "vux_CoinData", "text", "5"}}) {
        const Result r = inFolder(words);
        EXPECT_EQ(r.code, 1) << words[0];
        EXPECT_NE(r.err.find("Too many levels of symbolic links"), std::string::npos) << r.err;
    }
}

// The running game holds the folder's lock and would write its own copy over any change.
TEST_F(StoreCommand, SetRefusesWhileAGameRunsOnTheFolderAndDumpStillReads) {
    ASSERT_EQ(inFolder({"set", "vux_CoinData", "text", "5"}).code, 0);
    {
        // Holds the lock for this scope, as a running game would; the same set succeeds once it is
        // released.
        const auto game = eng::StoreLock::tryAcquire(dir_ / "player");
        ASSERT_TRUE(game);
        const Result refused = inFolder({"set", "vux_CoinData", "text", "999"});
        EXPECT_EQ(refused.code, 2);
        EXPECT_NE(refused.err.find("the game is running on"), std::string::npos) << refused.err;
        const Result dump = inFolder({"dump"});
        EXPECT_EQ(dump.code, 0);
        // Shows two things: reading works under the lock, and the refused 999 was not written.
        EXPECT_NE(dump.out.find("\"value\": \"5\""), std::string::npos) << dump.out;
    }
    EXPECT_EQ(inFolder({"set", "vux_CoinData", "text", "999"}).code, 0);
}

}  // namespace
