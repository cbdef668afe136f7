// SPDX-License-Identifier: MIT
#include "sim/SimStrategy.h"

#include <algorithm>

namespace {
constexpr double kHour = 3600.0;
constexpr double kIdleGap = 8 * kHour;
constexpr double kIdleVisit = 120.0;
constexpr double kActiveVisit = 15 * 60.0;
constexpr double kActiveEvery = 12 * kHour;
}  // namespace

std::optional<SimStrategy> simStrategyNamed(const std::string& name) {
    // Compares against simStrategyName, so both directions share one spelling; a new strategy must
    // be added to this list as well.
    for (SimStrategy s : {SimStrategy::active, SimStrategy::idle, SimStrategy::mixed})
        if (name == simStrategyName(s)) return s;
    return std::nullopt;
}

const char* simStrategyName(SimStrategy strategy) {
    switch (strategy) {
        case SimStrategy::active:
            return "active";
        case SimStrategy::idle:
            return "idle";
        case SimStrategy::mixed:
            return "mixed";
    }
    return "";
}

std::vector<SimVisit> simVisits(SimStrategy strategy, double hours) {
    const double end = hours * kHour;
    std::vector<SimVisit> visits;
    if (end <= 0.0) return visits;
    if (strategy == SimStrategy::active) return {{0.0, end, true}};

    // The game stays closed eight hours after each visit, unless an active visit is due first.
    double nextIdle = 0.0;
    double nextActive = strategy == SimStrategy::mixed ? 0.0 : end;
    double lastClose = 0.0;
    while (true) {
        const bool active = nextActive <= nextIdle;
        const double due = active ? nextActive : nextIdle;
        // The idle player's looks are all it plays, so it taps in them; the mixed player's
        // looks between its sessions only collect and spend.
        const bool taps = active || strategy == SimStrategy::idle;
        SimVisit v{std::max(due, lastClose), active ? kActiveVisit : kIdleVisit, taps};
        if (v.start >= end) break;
        v.length = std::min(v.length, end - v.start);
        visits.push_back(v);
        if (active) nextActive += kActiveEvery;
        lastClose = v.start + v.length;
        nextIdle = lastClose + kIdleGap;
    }
    return visits;
}
