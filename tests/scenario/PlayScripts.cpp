// SPDX-License-Identifier: MIT
#include "tests/scenario/PlayScripts.h"

#include <cmath>
#include <cstdio>

namespace scenario {

namespace {

constexpr double kSwipeSeconds = 0.2;
// The drag has the screen to itself: no tap lands while it moves.
constexpr double kSwipeSlot = 0.3;

}  // namespace

std::string tappingScript(double from, double until, double swipeEvery) {
    const double step = 1.0 / kTapsPerSecond;
    const long swipeTicks = std::lround(swipeEvery * kTapsPerSecond);
    const long slotTicks = std::lround(std::ceil(kSwipeSlot * kTapsPerSecond));
    std::string script;
    char line[96];
    for (long i = 0;; ++i) {
        // Worked out from the tick number, so rounding errors do not add up.
        const double t = from + static_cast<double>(i) * step;
        if (t >= until) break;
        // With a swipe every 2 s, tick 20 drags, 21 and 22 stay empty and 23 taps again; tick 0 is
        // always a tap.
        const long sinceSwipe = swipeTicks > 0 && i > 0 ? i % swipeTicks : slotTicks;
        if (sinceSwipe == 0)
            std::snprintf(line, sizeof line, "%.3f drag %g %g %g %g %.2f\n", t, kFoodX - 300,
                          kFoodY, kFoodX + 300, kFoodY, kSwipeSeconds);
        else if (sinceSwipe >= slotTicks)
            std::snprintf(line, sizeof line, "%.3f tap %g %g\n", t, kFoodX, kFoodY);
        else
            continue;
        script += line;
    }
    return script;
}

}  // namespace scenario
