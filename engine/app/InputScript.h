// SPDX-License-Identifier: MIT
#pragma once
// Replay scripts for --input: one input event a line, at a game time in seconds.
//   1.5  tap X Y                       a touch down and up at (X, Y)
//   2.0  drag X0 Y0 X1 Y1 DURATION     a touch moved in a straight line over DURATION seconds
//   3.0  back                          the back key released
//   4.0  upsidedown on|off             the device turned upside down or back
// Coordinates are design units. Blank lines and lines starting with '#' are ignored.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Types.h"

namespace eng {

struct ScriptEvent {
    enum class Kind { Tap, Drag, Back, UpsideDown };

    double time = 0.0;
    Kind kind = Kind::Tap;
    /// Tap point, or the start of a drag.
    Vec2 from;
    /// End of a drag.
    Vec2 to;
    /// Seconds a drag takes.
    double duration = 0.0;
    /// Upside down (on) or not.
    bool on = false;
};

/// A line that is not an event; the message names the file and the line.
class InputScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// The events of a script in order of time (equal times keep the order of the lines).
/// Throws InputScriptError at the first bad line, as "FILE:LINE: what is wrong".
std::vector<ScriptEvent> parseInputScript(std::string_view text, const std::string& fileName);
/// Reads and parses a script file; an unreadable file is an InputScriptError too.
std::vector<ScriptEvent> loadInputScript(const std::string& path);

}  // namespace eng
