// SPDX-License-Identifier: MIT
#pragma once
// Turns finger steps into swipe directions: a step of more than 45 units is a swipe, and one
// continuous drag sends a direction once, again only when the direction changes.

#include <optional>

#include "battle/BattleTypes.h"
#include "engine/base/Types.h"

class SwipeDetector {
  public:
    /// A move longer than this in one step (design units) is a swipe.
    static constexpr float kThreshold = 45.f;

    /// The direction of one step d = location - previous (y up); the horizontal test comes first.
    static eSWIPE directionOf(eng::Vec2 d);

    /// A new touch began: the next swipe is sent whatever its direction.
    void touchBegan() { swiping_ = false; }
    /// The direction to send the hero for this step, if any.
    std::optional<eSWIPE> touchMoved(eng::Vec2 location, eng::Vec2 previous);

  private:
    bool swiping_ = false;
    eSWIPE last_ = eSWIPE::none;
};
