// SPDX-License-Identifier: MIT
// The pacing figures and the report, from rows whose answers are known.
#include <gtest/gtest.h>

#include <sstream>

#include "sim/SimReport.h"
#include "sim/SimSample.h"

namespace {

// Only the columns passed in are set. The rest keep the defaults of SimSample, so a test that
// needs amounts writes them itself.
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
    // Thirty digits do not fit a 64-bit integer and would be rounded in a double, so this amount
    // comes back equal only if it travels as text.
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

TEST(SimPacing, MilestonesRebirthsAndTheLongestStalls) {
    std::vector<SimSample> rows;
    long m = 0;
    // Days 1..12, a stage a minute; then 25 active minutes stuck on day 12 stage 5 with an idle
    // stretch inside it that neither counts nor breaks the stall.
    for (int day = 1; day <= 12; ++day) rows.push_back(row(++m, day, 1, 0, 300));
    for (int i = 0; i < 10; ++i) rows.push_back(row(++m, 12, 5, 0, 300));
    for (int i = 0; i < 30; ++i) rows.push_back(row(++m, 12, 5, 0, 0));
    for (int i = 0; i < 15; ++i) rows.push_back(row(++m, 12, 5, 0, 300));
    // A rebirth at minute 68, then the reborn player climbs past day 12 at minute 68 + 12; a
    // second rebirth on day 13 is never paid back.
    const long rebirthAt = m + 1;
    for (int day = 1; day <= 13; ++day) rows.push_back(row(++m, day, 1, 1, 300));
    for (int day = 1; day <= 5; ++day) rows.push_back(row(++m, day, 1, 2, 300));

    const SimPacing p = computePacing(rows);
    EXPECT_EQ(p.days[0].day, 10);
    EXPECT_EQ(p.days[0].minute, 10);
    EXPECT_FALSE(p.days[1].minute) << "day 25 never came";
    ASSERT_EQ(p.rebirths.size(), 2u);
    EXPECT_EQ(p.rebirths[0].minute, rebirthAt);
    EXPECT_EQ(p.rebirths[0].bestDay, 12);
    EXPECT_EQ(p.rebirths[0].payback, 12) << "day 13 comes 12 minutes after the reborn day 1";
    EXPECT_EQ(p.rebirths[1].bestDay, 13);
    EXPECT_FALSE(p.rebirths[1].payback);
    EXPECT_EQ(p.rebirthsBeforeLastDay, 2);
    EXPECT_EQ(p.longestActiveStall, 25 - 1) << "the first stuck minute cleared a stage";
    EXPECT_EQ(p.longestBestDayWait, 55 + 12) << "from the first minute on day 12 to day 13";
    EXPECT_EQ(p.bestDay, 13);
    EXPECT_EQ(p.last.day, 5);
    EXPECT_EQ(p.minutes, m);

    const std::string report = pacingReport(p, "active");
    EXPECT_NE(report.find("At the end: day 5 stage 1, best day 13, 2 rebirths."), std::string::npos)
        << report;
    EXPECT_NE(report.find("| day 10 | 10 min |"), std::string::npos) << report;
    EXPECT_NE(report.find("| rebirth 1 (best day 12) | 1 h 8 min; day 12 passed 12 min after it"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("| day 10 within 15 min | 10 min | met |"), std::string::npos);
    EXPECT_NE(report.find("day 25 within 1 h | not reached | missed (never reached)"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("without a stage cleared before day 299 | 24 min | missed"),
              std::string::npos);
    EXPECT_EQ(report.find("day 100 between"), std::string::npos) << "a mixed-play target";
}

/// The result the report gives one target of `strategy`.
std::string resultOf(const std::vector<SimSample>& rows, const std::string& strategy,
                     const std::string& target) {
    const std::string report = pacingReport(computePacing(rows), strategy);
    const std::size_t at = report.find("| " + target + " |");
    if (at == std::string::npos) return "no such target in:\n" + report;
    const std::size_t end = report.find('\n', at);
    const std::string line = report.substr(at, end - at - 2);
    return line.substr(line.rfind("| ") + 2);
}

/// A run of `minutes` that reaches `day` at minute `at` (never, for 0) and stays there.
std::vector<SimSample> reaching(int day, long at, long minutes) {
    std::vector<SimSample> rows;
    for (long m = 1; m <= minutes; ++m) rows.push_back(row(m, at && m >= at ? day : 1, 1, 0, 0));
    return rows;
}

TEST(SimPacing, TwoSidedTargetsAreMetMissedOrNotMeasured) {
    constexpr long kHour = 60;
    constexpr long kDay = 24 * kHour;
    const std::string last = "day 299 between 21 and 60 days";
    const std::string notBefore = "day 299 not before 40 h of active play";
    struct Case {
        std::vector<SimSample> rows;
        std::string strategy, target, result;
    };
    const Case cases[] = {
        {reaching(299, 30 * kDay, 31 * kDay), "mixed", last, "met"},
        {reaching(299, 20 * kDay, 31 * kDay), "mixed", last, "missed"},
        {reaching(299, 0, 61 * kDay), "mixed", last, "missed (never reached)"},
        {reaching(299, 0, 30 * kDay), "mixed", last, "not measured (run too short)"},
        {reaching(299, 41 * kHour, 48 * kHour), "active", notBefore, "met"},
        {reaching(299, 39 * kHour, 48 * kHour), "active", notBefore, "missed"},
        {reaching(299, 0, 48 * kHour), "active", notBefore, "met (not reached)"},
        {reaching(299, 0, 10 * kHour), "active", notBefore, "not measured (run too short)"},
        {reaching(100, 2 * kDay, 5 * kDay), "mixed", "day 100 between 1 and 4 days", "met"},
        {reaching(100, 20 * kHour, 5 * kDay), "mixed", "day 100 between 1 and 4 days", "missed"},
        // Idle: the best day stands still from the first minute to the end.
        {reaching(2, 0, 2 * kDay), "idle",
         "the best day never stands still more than 3 days before day 299",
         "not measured (run too short)"},
        {reaching(2, 0, 4 * kDay), "idle",
         "the best day never stands still more than 3 days before day 299", "missed"},
        {reaching(2, 2 * kDay, 4 * kDay), "idle",
         "the best day never stands still more than 3 days before day 299", "met"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resultOf(c.rows, c.strategy, c.target), c.result)
            << c.target << " (" << c.strategy << ", " << c.rows.size() << " minutes)";
}

TEST(SimPacing, EveryRebirthMustPassItsOldBestDayWithinADay) {
    constexpr long kDay = 24 * 60;
    const std::string target = "each rebirth passes its old best day within 1 day";
    // Day 120 by minute 10, a rebirth at minute 20, day 121 `payback` minutes after it (never
    // for 0), and the run going on to `minutes`.
    const auto run = [](long payback, long minutes) {
        std::vector<SimSample> rows;
        for (long m = 1; m <= minutes; ++m) {
            const bool reborn = m >= 20;
            const bool passed = reborn && payback && m >= 20 + payback;
            rows.push_back(
                row(m, passed ? 121 : (reborn ? 5 : (m >= 10 ? 120 : 1)), 1, reborn ? 1 : 0, 0));
        }
        return rows;
    };
    EXPECT_EQ(resultOf(run(kDay / 2, 2 * kDay), "mixed", target), "met");
    EXPECT_EQ(resultOf(run(kDay + 1, 2 * kDay), "mixed", target), "missed");
    EXPECT_EQ(resultOf(run(0, 2 * kDay), "mixed", target), "missed");
    EXPECT_EQ(resultOf(run(0, kDay / 2), "mixed", target), "not measured (run too short)");
    EXPECT_EQ(resultOf(reaching(120, 10, 2 * kDay), "mixed", target), "not measured (no rebirth)");
}

}  // namespace
