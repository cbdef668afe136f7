// SPDX-License-Identifier: MIT
#pragma once
// Counts events of about the last second: each event lives for the frame it arrives in plus one
// second of frame time, so the count is "hits per second" without a clock.

#include <cstddef>
#include <vector>

class HitTimers {
  public:
    /// A new event; it starts counting down from the next frame.
    void push() { entries_.push_back(kFresh); }
    /// One frame of dt seconds.
    void tick(float dt);
    std::size_t size() const { return entries_.size(); }

  private:
    // Markers in the list of seconds left, never times themselves.
    static constexpr float kFresh = -1.f;
    static constexpr float kExpired = -100.f;
    std::vector<float> entries_;
};
