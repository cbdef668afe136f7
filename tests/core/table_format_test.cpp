// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ScrambledTable.h"
#include "core/TableCipher.h"
#include "core/TableText.h"
#include "tests/engine/TempFolder.h"

namespace {

using Pieces = std::vector<std::string>;

TEST(SplitText, KeepsEveryPieceBetweenDelimiters) {
    const std::vector<std::tuple<std::string, std::string, Pieces>> cases = {
        {"a,b,c", ",", {"a", "b", "c"}},
        {"1,,3", ",", {"1", "", "3"}},
        {"a,b,", ",", {"a", "b", ""}},
        {",", ",", {"", ""}},
        {"whole", ",", {"whole"}},
        {"", ",", {""}},
        {"one\ntwo\r\n", "\n", {"one", "two\r", ""}},
        {"a--b----c", "--", {"a", "b", "", "c"}},
        {"abc", "", {"abc"}},
    };
    for (const auto& [text, delimiter, pieces] : cases) {
        EXPECT_EQ(splitText(text, delimiter), pieces) << "\"" << text << "\"";
    }
}

TEST(TableKey, IsTheReversedBaseNameAndTheSuffix) {
    ASSERT_EQ(tableKeySuffix().size(), 22u);
    for (char c : tableKeySuffix()) EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(c)));
    EXPECT_EQ(tableKey("Yarvel Data - Food.vux"),
              "dooF - ataD levraY" + std::string(tableKeySuffix()));
    // Cut at the last ".", so x.y.vux is keyed with the reverse of x.y.
    EXPECT_EQ(tableKey("x.y.vux"), "y.x" + std::string(tableKeySuffix()));
    EXPECT_EQ(tableKey("noext"), "txeon" + std::string(tableKeySuffix()));

    const std::vector<std::pair<std::string, std::size_t>> lengths = {
        {"Yarvel Data - Food.vux", 40},
        {"Yarvel Data - Time Buff.vux", 45},
        {"Yarvel Data - Drip.vux", 40},
        {"Yarvel Data - Rental Items.vux", 48},
        {"Yarvel Data - Text.vux", 40}};
    for (const auto& [name, length] : lengths) EXPECT_EQ(tableKey(name).size(), length) << name;
}

/// `length` bytes of table-like text.
std::string plainOf(std::size_t length) {
    std::string text;
    for (std::size_t i = 0; text.size() < length; ++i) text += "a,b\n" + std::to_string(i) + ",";
    return text.substr(0, length);
}

TEST(Scramble, DropsOneFillerAfterEveryFullKey) {
    const std::string key = tableKey("Yarvel Data - Food.vux");
    const std::size_t k = key.size();

    // Exactly K bytes: one filler after the full chunk, and it reads the same without it.
    const std::string exact = plainOf(k);
    const std::string packedExact = scramble(exact, key);
    EXPECT_EQ(packedExact.size(), k + 1);
    EXPECT_EQ(unscramble(packedExact, key), exact);
    EXPECT_EQ(unscramble(packedExact.substr(0, k), key), exact);

    // 2K + 5 bytes are stored in 2K + 7: two fillers, none after the short last chunk.
    const std::string longer = plainOf(2 * k + 5);
    const std::string packedLonger = scramble(longer, key);
    EXPECT_EQ(packedLonger.size(), 2 * k + 7);
    EXPECT_EQ(unscramble(packedLonger, key), longer);

    // The fillers' values do not matter.
    std::string changedFillers = packedLonger;
    changedFillers[k] = '\x00';
    changedFillers[2 * k + 1] = '\xff';
    EXPECT_EQ(unscramble(changedFillers, key), longer);

    // Each chunk is XORed from the key's first byte.
    EXPECT_EQ(static_cast<char>(packedLonger[k + 1] ^ key[0]), longer[k]);
    EXPECT_EQ(static_cast<char>(packedLonger[0] ^ key[0]), longer[0]);

    EXPECT_EQ(unscramble("", key), "");
    EXPECT_EQ(scramble("", key), "");
}

TEST(ParseTable, MapsHeaderNamesToFields) {
    const ParsedTable table = parseTable("a,b,c\n1,,3\n4,5,6");
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].at("a"), "1");
    EXPECT_EQ(table.rows[0].at("b"), "");
    EXPECT_EQ(table.rows[0].at("c"), "3");
    EXPECT_EQ(table.rows[1].at("c"), "6");
    EXPECT_TRUE(table.rejected.empty());
}

TEST(ParseTable, EdgeCasesOfTheFraming) {
    EXPECT_TRUE(parseTable("a,b,c").rows.empty());  // header only
    EXPECT_TRUE(parseTable("").rows.empty());       // missing file
    // A name given twice keeps the later field; nothing is trimmed; a row may stop early.
    const ParsedTable table = parseTable("x,y,x\n1, 2,3\r\n7");
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].at("x"), "3\r");
    EXPECT_EQ(table.rows[0].at("y"), " 2");
    EXPECT_EQ(table.rows[1].at("x"), "7");
    EXPECT_EQ(table.rows[1].count("y"), 0u);
}

TEST(ParseTable, RejectsLinesThatCannotBeRows) {
    const std::string_view required[] = {"a", "b"};
    const ParsedTable table = parseTable("a,b\n1,2\n\n1,2,3\n9\n5,6\n", required);
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[1].at("a"), "5");
    ASSERT_EQ(table.rejected.size(), 4u);
    EXPECT_EQ(table.rejected[0].line, 3u);  // empty line
    EXPECT_EQ(table.rejected[1].line, 4u);  // more fields than the header
    EXPECT_EQ(table.rejected[2].line, 5u);  // no "b"
    EXPECT_NE(table.rejected[2].reason.find("\"b\""), std::string::npos);
    EXPECT_EQ(table.rejected[3].line, 7u);  // line break after the last row
}

TEST(ReadScrambledCSV, ReadsAPackedFileThroughTheSearchFolders) {
    ScopedAssetRoot assets;
    const std::string name = "Yarvel Data - Food.vux";
    writeTestFile(assets.root() / ("Data/" + name),
                  scramble("Day,HP-1,Coin,Hp Factor\n1,10,5,1.2\n2,,7,1.3", tableKey(name)));
    assets.files().addSearchFolder("Data");
    const std::vector<TableRow> rows = readScrambledCSV(name);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("Hp Factor"), "1.2");
    EXPECT_EQ(rows[1].at("HP-1"), "");
    EXPECT_EQ(rows[1].at("Coin"), "7");

    EXPECT_TRUE(readScrambledCSV("Yarvel Data - Missing.vux").empty());
    // The wrong key gives garbage, not a crash.
    writeTestFile(assets.root() / "Data/renamed.vux", scramble("a,b\n1,2", tableKey(name)));
    EXPECT_NO_THROW(readScrambledCSV("renamed.vux"));
}

}  // namespace
