// SPDX-License-Identifier: MIT
#pragma once
// A whole simulated play: the visits of a strategy over the asked game time, the closed time
// between them passed on the clock, and one row of figures per game minute.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "sim/SimSample.h"
#include "sim/SimStrategy.h"

struct SimPlan {
    SimStrategy strategy = SimStrategy::active;
    double hours = 1.0;
    std::uint32_t seed = 1;
    /// Unix time the wall clock starts at (2026-01-05 09:00 UTC, a Monday morning).
    double clockStart = 1767603600.0;
    /// The folder played in; it is written to.
    std::filesystem::path dataDir;
};

/// Called about twice a second of wall time: game seconds so far, the day, wall seconds so far.
using SimProgress = std::function<void(double gameSeconds, int day, double wallSeconds)>;

struct SimOutcome {
    std::vector<SimSample> samples;
    double wallSeconds = 0.0;
    double playedSeconds = 0.0;  ///< game time with the game open
    /// Wall seconds when each whole hour of open play ended: the speed early and late in a run.
    std::vector<double> wallAtPlayedHour;
    bool started = true;  ///< false when a game scene could not be made
    /// The signal that stopped the play before its end (0: played to the end), and the game
    /// time it stopped at; the samples then cover the play until then.
    int stoppedBy = 0;
    double stoppedAt = 0.0;
};

SimOutcome runSimulation(const SimPlan& plan, const SimProgress& progress = {});
