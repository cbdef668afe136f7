// SPDX-License-Identifier: MIT
#pragma once
// The battle field's busiest moment, for the benchmarks: a day-150 boss under the hero's
// automatic attacks at 20 a second and 20 more hits a second, each with its floating number and
// blood, 100 coins always in flight, a death burst of the whole blood pool every second, an arrow
// trail twice a second, and the space day's 15 turning layers of twinkling stars.

#include "engine/base/Object.h"

namespace eng {
class Renderer;
class Scene;
}  // namespace eng

class BusyMoment {
  public:
    /// The game scene of the player the caller set up (a FreshPlayer), saved on day 150 at the
    /// boss; `ready()` is false when it could not be made.
    BusyMoment();
    ~BusyMoment();
    BusyMoment(const BusyMoment&) = delete;
    BusyMoment& operator=(const BusyMoment&) = delete;

    bool ready() const { return ready_; }
    /// One frame of the fight; with a renderer it is also drawn.
    void frame(eng::Renderer* renderer);

  private:
    eng::Ref<eng::Scene> scene_;
    bool ready_ = false;
    int frame_ = 0;
};
