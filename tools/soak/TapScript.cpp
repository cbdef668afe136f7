// SPDX-License-Identifier: MIT
#include "tools/soak/TapScript.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace soak {

namespace {
// The food stands in the middle of the field (design units, 1000 wide, y up).
constexpr double kFoodX = 500;
constexpr double kFoodY = 450;
// The logo screen takes the first seconds.
constexpr double kFirstTap = 3.0;
// The cancel button of a popup that may be up (the review request; on the bare field it is a
// tap like any other), the hero menu's button, its damage row's buy button and the close button.
constexpr const char* kBuying[] = {"tap 354 694",  "tap 95 1617",  "tap 170 1387",
                                   "tap 170 1387", "tap 170 1387", "tap 880 1657"};
constexpr double kBuyStep = 0.5;
}  // namespace

bool writeTapScript(const std::string& path, const TapPlan& plan) {
    std::ofstream out(path, std::ios::trunc);
    const long tapsPerSwipe = std::lround(plan.swipeEvery / plan.tapEvery);
    const double buyingTakes = kBuyStep * static_cast<double>(std::size(kBuying));
    double nextBuying = kFirstTap + plan.buyEvery;
    char line[96];
    for (long i = 0;; ++i) {
        double t = kFirstTap + static_cast<double>(i) * plan.tapEvery;
        if (t >= plan.seconds) break;
        if (plan.buyEvery > 0 && t >= nextBuying) {
            for (const char* step : kBuying) {
                std::snprintf(line, sizeof line, "%.2f %s\n", t, step);
                out << line;
                t += kBuyStep;
            }
            nextBuying += plan.buyEvery;
            i += std::lround(buyingTakes / plan.tapEvery);
            continue;
        }
        if (tapsPerSwipe > 0 && i % tapsPerSwipe == tapsPerSwipe - 1)
            std::snprintf(line, sizeof line, "%.2f drag %g %g %g %g 0.2\n", t, kFoodX - 300, kFoodY,
                          kFoodX + 300, kFoodY);
        else
            std::snprintf(line, sizeof line, "%.2f tap %g %g\n", t, kFoodX, kFoodY);
        out << line;
    }
    return static_cast<bool>(out.flush());
}

}  // namespace soak
