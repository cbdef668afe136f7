// SPDX-License-Identifier: MIT
#include "sim/SimReport.h"

#include <algorithm>
#include <sstream>

namespace {

constexpr int kMilestoneDays[] = {10, 25, 50, 100, 200, 299};
constexpr int kLastDay = 299;
constexpr long kHour = 60;
constexpr long kDay = 24 * kHour;

std::string duration(std::optional<long> minutes) {
    if (!minutes) return "not reached";
    const long m = *minutes;
    std::ostringstream out;
    if (m >= kDay) out << m / kDay << " d ";
    if (m >= kHour) out << (m / kHour) % 24 << " h ";
    out << m % kHour << " min";
    return out.str();
}

std::optional<long> milestone(const SimPacing& p, int day) {
    for (const SimPacing::Milestone& m : p.days)
        if (m.day == day) return m.minute;
    return std::nullopt;
}

/// A figure and what it says about its target.
struct Verdict {
    std::string figure;
    std::string result;
};

constexpr const char* kMet = "met";
constexpr const char* kMissed = "missed";
constexpr const char* kTooShort = "not measured (run too short)";

/// The time a day was first reached, against a window [low, high] (either side open, 0 for
/// none). A day never reached is judged only once the run has passed the side it bears on.
Verdict reachedWithin(const SimPacing& p, int day, long low, long high) {
    const std::optional<long> at = milestone(p, day);
    if (at) {
        const bool ok = (low == 0 || *at >= low) && (high == 0 || *at <= high);
        return {duration(at), ok ? kMet : kMissed};
    }
    if (high != 0) return {duration(at), p.minutes >= high ? "missed (never reached)" : kTooShort};
    return {duration(at), p.minutes >= low ? "met (not reached)" : kTooShort};
}

/// A longest stretch against its limit: missed once it passed the limit, met once the run was
/// long enough to have shown such a stretch.
Verdict stretchWithin(long stretch, long limit, const SimPacing& p) {
    const std::string result =
        stretch > limit ? kMissed
                        : (p.minutes >= limit || p.bestDay >= kLastDay ? kMet : kTooShort);
    return {duration(stretch), result};
}

Verdict everyRebirthPaidBack(const SimPacing& p, long limit) {
    if (p.rebirths.empty()) return {"no rebirth", "not measured (no rebirth)"};
    long slowest = 0;
    bool missed = false;
    bool pending = false;
    bool unpaid = false;
    for (const SimPacing::Rebirth& r : p.rebirths) {
        const long waited = r.payback ? *r.payback : p.minutes - r.minute;
        slowest = std::max(slowest, waited);
        unpaid = unpaid || !r.payback;
        if (waited > limit || (!r.payback && waited >= limit))
            missed = true;
        else if (!r.payback)
            pending = true;
    }
    const std::string figure = std::to_string(p.rebirths.size()) + " rebirths, the slowest " +
                               duration(slowest) + (unpaid ? " (not all paid back yet)" : "");
    return {figure, missed ? kMissed : (pending ? kTooShort : kMet)};
}

Verdict rebirthsBeforeTheLastDay(const SimPacing& p, int least) {
    const std::string figure = std::to_string(p.rebirthsBeforeLastDay);
    if (p.rebirthsBeforeLastDay >= least) return {figure, kMet};
    return {figure, milestone(p, kLastDay) ? kMissed : "not measured (day 299 not reached)"};
}

struct Target {
    const char* strategy;  ///< the strategy it is measured with; nullptr for those that tap
    const char* what;
    Verdict (*judge)(const SimPacing&);
};

const Target kTargets[] = {
    {"active", "day 10 within 15 min",
     [](const SimPacing& p) { return reachedWithin(p, 10, 0, 15); }},
    {"active", "day 25 within 1 h",
     [](const SimPacing& p) { return reachedWithin(p, 25, 0, kHour); }},
    {"active", "day 299 not before 40 h of active play",
     [](const SimPacing& p) { return reachedWithin(p, 299, 40 * kHour, 0); }},
    {"mixed", "day 100 between 1 and 4 days",
     [](const SimPacing& p) { return reachedWithin(p, 100, kDay, 4 * kDay); }},
    {"mixed", "each rebirth passes its old best day within 1 day",
     [](const SimPacing& p) { return everyRebirthPaidBack(p, kDay); }},
    {"mixed", "day 200 not before 7 days",
     [](const SimPacing& p) { return reachedWithin(p, 200, 7 * kDay, 0); }},
    {"mixed", "day 299 between 21 and 60 days",
     [](const SimPacing& p) { return reachedWithin(p, 299, 21 * kDay, 60 * kDay); }},
    {"mixed", "at least 3 rebirths before day 299 is first reached",
     [](const SimPacing& p) { return rebirthsBeforeTheLastDay(p, 3); }},
    {nullptr, "no 20 min of active play without a stage cleared before day 299",
     [](const SimPacing& p) { return stretchWithin(p.longestActiveStall, 20, p); }},
    {"idle", "the best day never stands still more than 3 days before day 299",
     [](const SimPacing& p) { return stretchWithin(p.longestBestDayWait, 3 * kDay, p); }},
};

bool targetApplies(const Target& t, const std::string& strategy) {
    return t.strategy ? strategy == t.strategy : strategy != "idle";
}

}  // namespace

SimPacing computePacing(const std::vector<SimSample>& samples) {
    SimPacing p;
    for (int day : kMilestoneDays) p.days.push_back({day, std::nullopt});
    long stall = 0;
    long bestSince = 0;  // the minute the best day last rose
    const SimSample* previous = nullptr;
    for (const SimSample& s : samples) {
        p.minutes = s.minute;
        if (previous && s.rebirths > previous->rebirths) {
            p.rebirths.push_back({s.minute, p.bestDay, std::nullopt});
            if (p.bestDay < kLastDay) p.rebirthsBeforeLastDay = static_cast<int>(p.rebirths.size());
        }
        if (!p.rebirths.empty()) {
            SimPacing::Rebirth& life = p.rebirths.back();
            if (!life.payback && s.day > life.bestDay) life.payback = s.minute - life.minute;
        }
        if (s.day > p.bestDay) {
            p.bestDay = s.day;
            bestSince = s.minute;
        } else if (p.bestDay < kLastDay) {
            p.longestBestDayWait = std::max(p.longestBestDayWait, s.minute - bestSince);
        }
        for (SimPacing::Milestone& m : p.days)
            if (!m.minute && s.day >= m.day) m.minute = s.minute;

        const bool cleared = previous && (s.day != previous->day || s.stage != previous->stage ||
                                          s.rebirths != previous->rebirths);
        if (cleared)
            stall = 0;
        else if (s.taps > 0 && p.bestDay < kLastDay)
            p.longestActiveStall = std::max(p.longestActiveStall, ++stall);
        previous = &s;
    }
    if (previous) p.last = *previous;
    return p;
}

std::string pacingReport(const SimPacing& p, const std::string& strategy) {
    std::ostringstream out;
    out << "# Pacing: " << strategy << " play over " << duration(p.minutes) << "\n\n";
    out << "At the end: day " << p.last.day << " stage " << p.last.stage << ", best day "
        << p.bestDay << ", " << p.last.rebirths << " rebirths.\n\n";
    out << "| Milestone | Game time |\n|---|---|\n";
    for (const SimPacing::Milestone& m : p.days)
        out << "| day " << m.day << " | " << duration(m.minute) << " |\n";
    for (std::size_t i = 0; i < p.rebirths.size(); ++i) {
        const SimPacing::Rebirth& r = p.rebirths[i];
        out << "| rebirth " << i + 1 << " (best day " << r.bestDay << ") | " << duration(r.minute)
            << "; day " << r.bestDay << " passed "
            << (r.payback ? duration(r.payback) + " after it" : "not yet") << " |\n";
    }
    out << "| longest active play without a stage cleared | " << duration(p.longestActiveStall)
        << " |\n";
    out << "| longest wait for a new best day | " << duration(p.longestBestDayWait) << " |\n\n";

    out << "| Target | Figure | Result |\n|---|---|---|\n";
    for (const Target& t : kTargets) {
        if (!targetApplies(t, strategy)) continue;
        const Verdict v = t.judge(p);
        out << "| " << t.what << " | " << v.figure << " | " << v.result << " |\n";
    }
    return out.str();
}
