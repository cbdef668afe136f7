// SPDX-License-Identifier: MIT
#include "core/TableCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct FaultCase {
    std::string source;
    TableKind kind;
    std::size_t line;
    std::string reasonPart;
};

const char* kFoodHeader = "Day,HP-1,Coin,Hp Factor\n";
const char* kRentalHeader =
    "index,name,effect index 1,effect value 1,effect index 2,effect value 2,category,day limit "
    "low,day limit high\n";
const char* kTextHeader = "category1,category2,key,english,korean,japanese\n";

TEST(TableCheck, SoundSourcesPass) {
    // These rows also fix what is allowed at the edges. In the drip table a day_max of 0 passes
    // after a day_min of 10, although 9 to 3 is refused below; a rental high limit of 0 with a low
    // limit of 1 passes likewise. An empty Japanese text is accepted even where the key has
    // placeholders.
    const std::vector<std::pair<std::string, TableKind>> sound = {
        {std::string(kFoodHeader) + "1,10,5,1.2\n2,20,7,1\n", TableKind::food},
        {"time,effect index,effect value\n0,1,50\n1,11,2\n", TableKind::timebuff},
        {"type,day_min,day_max,text\n0,0,0,빠르다!\n5,10,0,보스다\n3,-1,4,가게\n", TableKind::drip},
        {std::string(kRentalHeader) + "0,Spoon,1,50,0,0,0,1,0\n1,Pan,6,20,7,100,3,2,30\n",
         TableKind::rental},
        {std::string(kTextHeader) +
             "generic,generic,DAY %d (%d/%d),DAY %d (%d/%d),%d일차 (%d/%d),\n"
             "menu,name,Level Up,Level Up,레벨 업,レベルアップ\n",
         TableKind::text},
        // Extra columns are allowed and not checked.
        {"Day,Note,HP-1,Coin,Hp Factor\n1,anything,10,5,1.25\n", TableKind::food},
    };
    for (const auto& [source, kind] : sound) {
        const std::vector<TableFault> faults = checkTable(source, kind);
        EXPECT_TRUE(faults.empty())
            << source << "\nfirst fault: " << (faults.empty() ? "" : faults[0].reason);
    }
}

TEST(TableCheck, EachBrokenRuleIsReportedWithItsLine) {
    const std::string food = kFoodHeader;
    const std::string rental = kRentalHeader;
    const std::string text = kTextHeader;
    const std::vector<FaultCase> cases = {
        {"", TableKind::food, 1, "empty file"},
        {food + "1,10,5,1.2", TableKind::food, 2, "no line feed at the end"},
        {food + "1,10,5,1.2\n\n", TableKind::food, 3, "empty line"},
        {food + "\n1,10,5,1.2\n", TableKind::food, 2, "empty line"},
        {food + "1,10,5,1.2\r\n", TableKind::food, 2, "carriage return"},
        {food + "1,10,5\n", TableKind::food, 2, "3 fields, the header has 4"},
        {food + "1,10,5,1.2,9\n", TableKind::food, 2, "5 fields"},
        {food + "1,\xff,5,1.2\n", TableKind::food, 2, "not UTF-8"},
        {food + "1,\xed\xa0\x80,5,1.2\n", TableKind::food, 2, "not UTF-8"},  // a surrogate
        {"Day,HP-1,,Hp Factor\n1,10,5,1.2\n", TableKind::food, 1, "column 3 has no name"},
        {"Day,HP-1,Day,Hp Factor\n1,10,5,1.2\n", TableKind::food, 1, "\"Day\" named twice"},
        {"Day,HP-1,Hp Factor\n1,10,1.2\n", TableKind::food, 1, "no column \"Coin\""},
        {food + "0,10,5,1.2\n", TableKind::food, 2, "\"Day\" = \"0\": outside 1.."},
        {food + " 1,10,5,1.2\n", TableKind::food, 2, "not a whole number"},
        {food + "1,-10,5,1.2\n", TableKind::food, 2, "\"HP-1\" = \"-10\": not an amount"},
        {food + "1,10,,1.2\n", TableKind::food, 2, "\"Coin\" = \"\": not an amount"},
        {food + "1,10,5,1.2f\n", TableKind::food, 2, "not a decimal number"},
        {food + "1,10,5,0.0\n", TableKind::food, 2, "not above 0"},
        {food + "1,10,5,1.2\n2,10,5,1.2\n1,1,1,1\n", TableKind::food, 4, "day 1 given again"},
        {"time,effect index,effect value\n24,1,5\n", TableKind::timebuff, 2, "outside 0..23"},
        {"time,effect index,effect value\n3,9,5\n", TableKind::timebuff, 2, "not an effect"},
        {"time,effect index,effect value\n3,0,5\n", TableKind::timebuff, 2, "not an effect"},
        {"time,effect index,effect value\n3,1,-5\n", TableKind::timebuff, 2, "outside 0.."},
        {"type,day_min,day_max,text\n13,0,0,x\n", TableKind::drip, 2, "outside 0..12"},
        {"type,day_min,day_max,text\n1,9,3,x\n", TableKind::drip, 2, "day_min is after day_max"},
        {"type,day_min,day_max,text\n1,0,0,\n", TableKind::drip, 2, "\"text\" is empty"},
        {rental + "1,Spoon,1,50,0,0,0,1,0\n", TableKind::rental, 2, "index 1 where 0 is next"},
        {rental + "0,Spoon,1,50,0,0,0,1,0\n2,Pan,1,5,0,0,0,1,0\n", TableKind::rental, 3,
         "without gaps"},
        {rental + "0,Spoon,1,50,0,5,0,1,0\n", TableKind::rental, 2,
         "effect value 2 without an effect index 2"},
        {rental + "0,Spoon,0,50,0,0,0,1,0\n", TableKind::rental, 2, "not an effect (1-8, 11)"},
        {rental + "0,Spoon,1,50,10,1,0,1,0\n", TableKind::rental, 2, "0 for none"},
        {rental + "0,Spoon,1,50,0,0,4,1,0\n", TableKind::rental, 2, "outside 0..3"},
        {rental + "0,Spoon,1,50,0,0,0,0,0\n", TableKind::rental, 2, "\"day limit low\""},
        {rental + "0,Spoon,1,50,0,0,0,5,4\n", TableKind::rental, 2, "before day limit low"},
        {text + "menu,name,,Level Up,레벨 업,レベルアップ\n", TableKind::text, 2,
         "\"key\" is empty"},
        {text + "a,b,c,x,y,z\na,b,c,x,y,z\n", TableKind::text, 3, "\"a / b / c\" given again"},
        {text + "g,g,coin gain %s,coin gain %s,%d 코인,\n", TableKind::text, 2,
         "the korean text has other placeholders"},
        {text + "g,g,DAY %d (%d/%d),DAY %d (%d/%d),%d일 (%d),%d日\n", TableKind::text, 2, "korean"},
    };
    for (const FaultCase& c : cases) {
        const std::vector<TableFault> faults = checkTable(c.source, c.kind);
        ASSERT_FALSE(faults.empty()) << c.source;
        bool found = false;
        for (const TableFault& fault : faults) {
            found = found ||
                    (fault.line == c.line && fault.reason.find(c.reasonPart) != std::string::npos);
        }
        EXPECT_TRUE(found) << c.source << "\nexpected line " << c.line << ": " << c.reasonPart
                           << "\nfirst fault: line " << faults[0].line << ": " << faults[0].reason;
    }
}

// A row shorter than the header is a fault here, although parseTable lets a row stop early when no
// required column is missing.
TEST(TableCheck, FramingAloneIgnoresTheColumns) {
    EXPECT_TRUE(checkTableFraming("a,b\n1,2\n").empty());
    EXPECT_EQ(checkTableFraming("a,b\n1,2").size(), 1u);
    const std::vector<TableFault> faults = checkTableFraming("a,b\n1\n\n1,2,3\n");
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_EQ(faults[0].line, 2u);
    EXPECT_EQ(faults[1].line, 3u);
    EXPECT_EQ(faults[2].line, 4u);
}

TEST(TableCheck, KnowsTheFiveTablesByName) {
    for (const char* name : {"food", "timebuff", "drip", "rental", "text"}) {
        // An ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(tableKindNamed(name).has_value()) << name;
        EXPECT_EQ(tableKindName(*tableKindNamed(name)), name);
    }
    // Names are matched with case, so a capital letter finds no table.
    EXPECT_FALSE(tableKindNamed("Food").has_value());
}

// Flags, width and precision are dropped, while a length modifier stays with its letter: "%-3lld"
// gives "lld" and "%5.2f" gives "f". A doubled percent sign and a lone one at the end take no
// argument, so they add nothing to the list.
TEST(FormatPlaceholders, ListsTheArgumentsAFormatTakes) {
    using List = std::vector<std::string>;
    EXPECT_EQ(formatPlaceholders("DAY %d (%d/%d)"), (List{"d", "d", "d"}));
    EXPECT_EQ(formatPlaceholders("Critical! %s"), (List{"s"}));
    EXPECT_EQ(formatPlaceholders("+%d%% damage"), (List{"d"}));
    EXPECT_EQ(formatPlaceholders("%5.2f %-3lld %02x"), (List{"f", "lld", "x"}));
    EXPECT_EQ(formatPlaceholders("100%"), List{});
    EXPECT_EQ(formatPlaceholders("no arguments"), List{});
}

}  // namespace
