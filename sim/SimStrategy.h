// SPDX-License-Identifier: MIT
#pragma once
// How the simulated player plays: when the game is open, and what the bot does while it is.

#include <optional>
#include <string>
#include <vector>

enum class SimStrategy { active, idle, mixed };

std::optional<SimStrategy> simStrategyNamed(const std::string& name);
const char* simStrategyName(SimStrategy strategy);

/// One stretch of time with the game open.
struct SimVisit {
    double start = 0.0;  ///< game seconds from the run's start
    double length = 0.0;
    bool active = false;  ///< tapping and swiping, or only collecting and spending
};

/// The visits of `strategy` within `hours` of game time, in order and never overlapping.
///  - active: open the whole time, playing actively;
///  - idle: open two minutes every eight hours, tapping while it looks (a player who only
///    looked and never tapped would stay on day 1 for ever);
///  - mixed: fifteen active minutes twice a day, at 0:00 and 12:00 of each day of the run, with
///    looks eight hours after each close in between that only collect and spend.
std::vector<SimVisit> simVisits(SimStrategy strategy, double hours);
