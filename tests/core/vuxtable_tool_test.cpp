// SPDX-License-Identifier: MIT
// The table tool as the build runs it: pack then unpack returns every shipped source, and a
// broken source fails with its file, line and reason.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/engine/TempFolder.h"

namespace {

const std::string kTool = std::string(YARVEL_ASSET_DIR) + "/../tools/vuxtable/vuxtable";

// The shell would split names with spaces, such as the packed table names below. The text itself
// must hold no single quote.
std::string quote(const std::string& text) {
    return "'" + text + "'";
}

/// Exit status of the tool with `args`; its error output goes to `errors`.
int runTool(const std::string& args, const std::string& errors) {
    const int status = std::system((quote(kTool) + " " + args + " 2>" + quote(errors)).c_str());
    // std::system gives a wait status that has to be decoded. A tool that did not exit normally
    // yields -1, which equals no status expected below.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(VuxtableTool, PackThenUnpackGivesBackEveryShippedSource) {
    TempFolder work;
    const std::pair<const char*, const char*> tables[] = {
        {"food.csv", "Yarvel Data - Food.vux"},
        {"timebuff.csv", "Yarvel Data - Time Buff.vux"},
        {"drip.csv", "Yarvel Data - Drip.vux"},
        {"rental.csv", "Yarvel Data - Rental Items.vux"},
        {"text.csv", "Yarvel Data - Text.vux"}};
    for (const auto& [source, packed] : tables) {
        const std::string in = std::string(YARVEL_SOURCE_DIR) + "/assets/tables/" + source;
        ASSERT_EQ(runTool("pack " + quote(in) + " " + quote(work / packed), work / "err"), 0)
            << readWhole(work / "err");
        ASSERT_EQ(
            runTool("unpack " + quote(work / packed) + " " + quote(work / source), work / "err"),
            0);
        EXPECT_EQ(readWhole(work / source), readWhole(in)) << source;
        // A pack that merely copied its input would pass the round trip too, so the packed bytes
        // must differ.
        EXPECT_NE(readWhole(work / packed), readWhole(in));
    }
}

TEST(VuxtableTool, ABrokenSourceFailsWithItsFileLineAndReason) {
    TempFolder work;
    writeTestFile(work / "food.csv", "Day,HP-1,Coin,Hp Factor\n1,10,5,1.2\n2,1O,5,1.2\n");
    EXPECT_EQ(runTool("check " + quote(work / "food.csv") + " --table food", work / "err"), 1);
    EXPECT_EQ(readWhole(work / "err"),
              work / "food.csv" + ":3: \"HP-1\" = \"1O\": not an amount (digits only)\n");

    // The last row has no line feed, and pack must refuse it without leaving an output file.
    writeTestFile(work / "nolf.csv", "a,b\n1,2");
    EXPECT_EQ(
        runTool("pack " + quote(work / "nolf.csv") + " " + quote(work / "x.vux"), work / "err"), 1);
    EXPECT_FALSE(std::filesystem::exists(work / "x.vux"));

    // food.csv is still the broken one, yet the status is 2, not 1: a wrong call is told apart
    // from bad data.
    EXPECT_EQ(runTool("check " + quote(work / "food.csv") + " --table meal", work / "err"), 2);
    EXPECT_EQ(runTool("--help", work / "err"), 0);
    EXPECT_EQ(runTool("pack", work / "err"), 2);
}

}  // namespace
