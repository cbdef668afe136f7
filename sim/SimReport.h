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
    std::vector<Milestone> days;  ///< days 10, 25, 50, 100, 200 and 299
    std::optional<long> firstRebirth;
    /// Minutes from the first rebirth until the reborn player passes the day reached before it.
    std::optional<long> rebirthPayback;
    /// The most minutes of active play (minutes with taps) without a stage cleared, before day 299.
    long longestActiveStall = 0;
    long minutes = 0;  ///< the run's length
};

SimPacing computePacing(const std::vector<SimSample>& samples);

/// The report in Markdown: the figures, and each pacing target of `strategy` met or missed.
std::string pacingReport(const SimPacing& pacing, const std::string& strategy);
