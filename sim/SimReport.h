// SPDX-License-Identifier: MIT
#pragma once
// The pacing figures of a simulated play, computed from its rows, and the report that shows them
// against the game's pacing targets.

#include <optional>
#include <string>
#include <vector>

#include "sim/SimSample.h"

struct SimPacing {
    struct Milestone {
        int day;
        std::optional<long> minute;  ///< first minute the day was reached; none if never
    };
    struct Rebirth {
        long minute;  ///< the first minute of the new life
        int bestDay;  ///< the furthest day reached before it
        /// Minutes until the new life passed `bestDay`; none if it has not yet.
        std::optional<long> payback;
    };
    std::vector<Milestone> days;  ///< days 10, 25, 50, 100, 200 and 299
    std::vector<Rebirth> rebirths;
    /// Rebirths done before day 299 was first reached (all of them if it never was).
    int rebirthsBeforeLastDay = 0;
    /// The most minutes of active play (minutes with taps) without a stage cleared, before day 299.
    long longestActiveStall = 0;
    /// The most minutes the best day stood still, before day 299 (the stretch still open at the
    /// end counts as far as it went).
    long longestBestDayWait = 0;
    long minutes = 0;  ///< the run's length
    SimSample last;    ///< where the player stands at the end
    int bestDay = 0;
};

SimPacing computePacing(const std::vector<SimSample>& samples);

/// The report in Markdown: the figures, and each pacing target of `strategy` met, missed or not
/// measured (the run ended too soon to tell).
std::string pacingReport(const SimPacing& pacing, const std::string& strategy);
