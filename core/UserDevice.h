// SPDX-License-Identifier: MIT
#pragma once
// What the game asks about the device: the visible play area and which store this build is for.

namespace vuxutil::UserDevice {

/// Width of the engine's visible area in design units, read fresh on each call.
float getVisibleWidth();
/// Height of the visible area in design units.
float getVisibleHeight();

/// This build is the Google store's; rating links open its page.
bool isTargetApple();
bool isTargetGoogle();

}  // namespace vuxutil::UserDevice
