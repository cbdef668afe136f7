// SPDX-License-Identifier: MIT
#include "engine/sched/FrameTick.h"

#include "engine/actions/ActionManager.h"
#include "engine/sched/Scheduler.h"

namespace eng {

namespace {
bool worldPaused = false;
}

void tickWorld(float dt) {
    // The dt of a paused frame is dropped, not saved up.
    if (worldPaused) return;
    ActionManager::instance().update(dt);
    Scheduler::instance().update(dt);
}

void setWorldPaused(bool paused) {
    worldPaused = paused;
}

bool isWorldPaused() {
    return worldPaused;
}

}  // namespace eng
