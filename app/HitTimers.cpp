// SPDX-License-Identifier: MIT
#include "app/HitTimers.h"

#include <algorithm>

void HitTimers::tick(float dt) {
    for (float& e : entries_) {
        if (e == kFresh) {
            e = 1.f;  // the frame an event arrives in takes no time off it
        } else {
            e -= dt;
            if (e < 0.f) e = kExpired;
        }
    }
    std::erase(entries_, kExpired);
}
