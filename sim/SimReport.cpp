// SPDX-License-Identifier: MIT
#include "sim/SimReport.h"

#include <algorithm>
#include <sstream>

namespace {

constexpr int kMilestoneDays[] = {10, 25, 50, 100, 200, 299};
constexpr int kLastDay = 299;

std::string duration(std::optional<long> minutes) {
    if (!minutes) return "not reached";
    const long m = *minutes;
    std::ostringstream out;
    if (m >= 24 * 60) out << m / (24 * 60) << " d ";
    if (m >= 60) out << (m / 60) % 24 << " h ";
    out << m % 60 << " min";
    return out.str();
}

struct Target {
    const char* strategy;  ///< the strategy it is measured with; nullptr for every strategy
    const char* what;
    long limit;  ///< minutes
    std::optional<long> (*figure)(const SimPacing&);
};

std::optional<long> milestone(const SimPacing& p, int day) {
    for (const SimPacing::Milestone& m : p.days)
        if (m.day == day) return m.minute;
    return std::nullopt;
}

}  // namespace

SimPacing computePacing(const std::vector<SimSample>& samples) {
    SimPacing p;
    for (int day : kMilestoneDays) p.days.push_back({day, std::nullopt});
    int bestDayBeforeRebirth = 0;
    int bestDay = 0;
    long stall = 0;
    const SimSample* previous = nullptr;
    for (const SimSample& s : samples) {
        p.minutes = s.minute;
        for (SimPacing::Milestone& m : p.days)
            if (!m.minute && s.day >= m.day) m.minute = s.minute;
        if (!p.firstRebirth && s.rebirths > 0) {
            p.firstRebirth = s.minute;
            bestDayBeforeRebirth = bestDay;
        }
        if (p.firstRebirth && !p.rebirthPayback && s.rebirths > 0 && s.day > bestDayBeforeRebirth)
            p.rebirthPayback = s.minute - *p.firstRebirth;
        if (s.rebirths == 0) bestDay = std::max(bestDay, s.day);

        const bool cleared = previous && (s.day != previous->day || s.stage != previous->stage ||
                                          s.rebirths != previous->rebirths);
        if (cleared)
            stall = 0;
        else if (s.taps > 0 && s.day < kLastDay)
            p.longestActiveStall = std::max(p.longestActiveStall, ++stall);
        previous = &s;
    }
    return p;
}

std::string pacingReport(const SimPacing& p, const std::string& strategy) {
    std::ostringstream out;
    out << "# Pacing: " << strategy << " play over " << duration(p.minutes) << "\n\n";
    out << "| Milestone | Game time |\n|---|---|\n";
    for (const SimPacing::Milestone& m : p.days)
        out << "| day " << m.day << " | " << duration(m.minute) << " |\n";
    out << "| first rebirth | " << duration(p.firstRebirth) << " |\n";
    out << "| rebirth paid back | " << duration(p.rebirthPayback) << " after it |\n";
    out << "| longest active play without a stage cleared | " << p.longestActiveStall
        << " min |\n\n";

    static const Target kTargets[] = {
        {"active", "day 10 within 15 minutes", 15,
         [](const SimPacing& q) { return milestone(q, 10); }},
        {"active", "day 25 within an hour", 60,
         [](const SimPacing& q) { return milestone(q, 25); }},
        {"mixed", "day 100 within 5 days", 5 * 24 * 60,
         [](const SimPacing& q) { return milestone(q, 100); }},
        {"mixed", "the first rebirth paid back within one day", 24 * 60,
         [](const SimPacing& q) { return q.rebirthPayback; }},
        {nullptr, "no more than 20 minutes of active play without a stage cleared", 20,
         [](const SimPacing& q) { return std::optional<long>(q.longestActiveStall); }},
    };
    out << "| Target | Figure | Result |\n|---|---|---|\n";
    for (const Target& t : kTargets) {
        if (t.strategy && strategy != t.strategy) continue;
        const std::optional<long> figure = t.figure(p);
        std::string result;
        if (figure)
            result = *figure <= t.limit ? "met" : "missed";
        else
            result =
                p.minutes >= t.limit ? "missed (never reached)" : "not measured (run too short)";
        out << "| " << t.what << " | " << duration(figure) << " | " << result << " |\n";
    }
    return out.str();
}
