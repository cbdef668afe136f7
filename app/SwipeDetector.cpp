// SPDX-License-Identifier: MIT
#include "app/SwipeDetector.h"

eSWIPE SwipeDetector::directionOf(eng::Vec2 d) {
    if (d.x > kThreshold) return eSWIPE::swipe_right;
    if (-d.x > kThreshold) return eSWIPE::swipe_left;
    if (-d.y > kThreshold) return eSWIPE::swipe_down;
    if (d.y > kThreshold) return eSWIPE::swipe_up;
    return eSWIPE::none;
}

std::optional<eSWIPE> SwipeDetector::touchMoved(eng::Vec2 location, eng::Vec2 previous) {
    const eSWIPE dir = directionOf(location - previous);
    // A short step leaves the stored direction alone, so slowing down and speeding up again in one
    // drag does not send it twice.
    if (dir == eSWIPE::none) return std::nullopt;
    if (swiping_ && dir == last_) return std::nullopt;
    swiping_ = true;
    last_ = dir;
    return dir;
}
