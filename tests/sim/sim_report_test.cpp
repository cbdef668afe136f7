// SPDX-License-Identifier: MIT
// The pacing figures and the report, from rows whose answers are known.
#include <gtest/gtest.h>

#include <sstream>

#include "sim/SimReport.h"
#include "sim/SimSample.h"

namespace {

SimSample row(long minute, int day, int stage, int rebirths, long taps) {
    SimSample s;
    s.minute = minute;
    s.day = day;
    s.stage = stage;
    s.rebirths = rebirths;
    s.taps = taps;
    return s;
}

TEST(SimCsv, WritesAndReadsBackEveryColumn) {
    std::vector<SimSample> rows = {row(1, 1, 2, 0, 360), row(2, 10, 1, 1, 0)};
    rows[1].coins = "123456789012345678901234567890";
    rows[1].income = "77";
    std::stringstream text;
    writeSimCsv(text, rows);
    std::string error;
    const auto back = readSimCsv(text, error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ((*back)[1].coins, rows[1].coins);
    EXPECT_EQ((*back)[1].income, "77");
    EXPECT_EQ((*back)[1].rebirths, 1);
    EXPECT_EQ((*back)[0].taps, 360);
}

TEST(SimCsv, RefusesMalformedLinesNamingThem) {
    for (const char* text : {"minute,day\n", "", "x\n1,2,3\n"}) {
        std::stringstream in(text);
        std::string error;
        EXPECT_FALSE(readSimCsv(in, error)) << text;
        EXPECT_NE(error.find("line 1"), std::string::npos) << error;
    }
    std::stringstream in(std::string(simCsvHeader()) + "\n1,1,1,5,0,1,0,0,3\n2,1,x,5,0,1,0,0,3\n");
    std::string error;
    EXPECT_FALSE(readSimCsv(in, error));
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
}

TEST(SimPacing, MilestonesRebirthPaybackAndTheLongestActiveStall) {
    std::vector<SimSample> rows;
    long m = 0;
    // Days 1..12, a stage a minute; then 25 active minutes stuck on day 12 stage 5 with an idle
    // stretch inside it that neither counts nor breaks the stall.
    for (int day = 1; day <= 12; ++day) rows.push_back(row(++m, day, 1, 0, 300));
    for (int i = 0; i < 10; ++i) rows.push_back(row(++m, 12, 5, 0, 300));
    for (int i = 0; i < 30; ++i) rows.push_back(row(++m, 12, 5, 0, 0));
    for (int i = 0; i < 15; ++i) rows.push_back(row(++m, 12, 5, 0, 300));
    // A rebirth at minute 68, then the reborn player climbs past day 12 at minute 68 + 13.
    const long rebirthAt = m + 1;
    for (int day = 1; day <= 13; ++day) rows.push_back(row(++m, day, 1, 1, 300));

    const SimPacing p = computePacing(rows);
    EXPECT_EQ(p.days[0].day, 10);
    EXPECT_EQ(p.days[0].minute, 10);
    EXPECT_FALSE(p.days[1].minute) << "day 25 never came";
    EXPECT_EQ(p.firstRebirth, rebirthAt);
    EXPECT_EQ(p.rebirthPayback, 12) << "day 13 comes 12 minutes after the reborn day 1";
    EXPECT_EQ(p.longestActiveStall, 25 - 1) << "the first stuck minute cleared a stage";
    EXPECT_EQ(p.minutes, m);

    const std::string report = pacingReport(p, "active");
    EXPECT_NE(report.find("| day 10 | 10 min |"), std::string::npos) << report;
    EXPECT_NE(report.find("| day 10 within 15 minutes | 10 min | met |"), std::string::npos);
    EXPECT_NE(report.find("day 25 within an hour | not reached | missed (never reached)"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("without a stage cleared | 24 min | missed"), std::string::npos);
    EXPECT_EQ(report.find("day 100 within 5 days"), std::string::npos) << "a mixed-play target";
}

}  // namespace
