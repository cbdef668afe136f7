// SPDX-License-Identifier: MIT
#pragma once
// One frame of the world, in the one order everything relies on:
//   1. actions (ActionManager), so positions are current when the game looks at them;
//   2. per-frame updates (`Node::update`), in the order they were scheduled;
//   3. timers, in the order they were scheduled.
// The app layer calls `tickWorld(dt)` once per frame after feeding input to the EventDispatcher,
// then draws, then drains the ReleasePool (`ReleasePool::current().drain()`), which frees what was
// removed or created and dropped during the frame.

namespace eng {

/// Advances actions, updates and timers by dt seconds (nothing while the world is paused).
void tickWorld(float dt);
/// Stops and restarts the whole frame loop (the app going to the background and back).
void setWorldPaused(bool paused);
bool isWorldPaused();

}  // namespace eng
