// SPDX-License-Identifier: MIT
#include "engine/app/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace eng {

void FramePacer::restart(double now) {
    last_ = now;
    owed_ = 0.0;
}

int FramePacer::stepsDue(double now, double step, int drawEvery) {
    if (last_ < 0.0 || now < last_) restart(now);
    owed_ = std::min(kMostOwed, owed_ + (now - last_));
    last_ = now;
    if (step <= 0.0) return 1;
    // A hair of rounding must not make a due step wait a whole millisecond more.
    const auto steps = static_cast<int>(std::floor(owed_ / step + 1e-6));
    if (steps < std::max(1, drawEvery)) return 0;
    owed_ = std::max(0.0, owed_ - steps * step);
    return steps;
}

double FramePacer::waitFor(double step, int drawEvery) const {
    return std::max(0.0, std::max(1, drawEvery) * step - owed_);
}

}  // namespace eng
