// SPDX-License-Identifier: MIT
#pragma once
// Real time to fixed game steps. Every step is one frame interval of game time, whatever the
// display's refresh: some of the game moves by so much a frame. A window runs the steps that are
// due, draws once after them (at most every `drawEvery` steps: fewer drawings without the
// focus), and sleeps until the next is due. A stall (a dragged window, a debugger) counts as a
// quarter second at most.

namespace eng {

class FramePacer {
  public:
    /// Steps of `step` seconds due at `now` (seconds of any steady clock); 0 until `drawEvery`
    /// of them are, and those are then counted as run.
    int stepsDue(double now, double step, int drawEvery);
    /// Seconds from the last `stepsDue` until it would find steps due.
    double waitFor(double step, int drawEvery) const;
    /// Starts counting afresh from `now` (after the loop stood still).
    void restart(double now);

    static constexpr double kMostOwed = 0.25;

  private:
    double last_ = -1.0;
    double owed_ = 0.0;
};

}  // namespace eng
