// SPDX-License-Identifier: MIT
#pragma once
// Input values the app layer feeds into the EventDispatcher.

#include <string_view>

#include "engine/base/Types.h"

namespace eng {

/// Keys the game can hear about. The app layer maps Escape, Backspace and the Android back key to
/// Back.
enum class KeyCode { Unknown, Back, Menu, Enter, Space, Up, Down, Left, Right, M };

/// One accelerometer sample: each axis in units of g; timestamp in seconds.
struct Acceleration {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double timestamp = 0.0;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A finger (or the mouse) as the app layer reports it: its id and where it is, in design units.
struct TouchPoint {
    int id = 0;
    Vec2 location;
};

}  // namespace eng
