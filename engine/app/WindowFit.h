// SPDX-License-Identifier: MIT
#pragma once
// Where a window goes on the desktop: the first one is the largest of its shape that fits the
// screen's usable area (the desktop less its panels) with the window manager's frame around it;
// a remembered one that no longer fits (a smaller screen, a screen gone) is brought back inside,
// shrunk to fit if it must, keeping its shape.

#include "engine/app/WindowPlacement.h"

namespace eng {

/// The window manager's frame around a window's inside, in pixels on each side.
struct WindowFrame {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    bool operator==(const WindowFrame&) const = default;
};

/// A rectangle of the desktop (a screen's usable area), in pixels.
struct DesktopArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The largest window inside of `heightPerWidth` whose frame fits `area`, centred in it; x and
/// y are the inside's corner.
WindowPlacement largestWindowIn(const DesktopArea& area, float heightPerWidth,
                                const WindowFrame& frame);
/// `window` (its inside, x and y the inside's corner) moved the least that puts it and its frame
/// in `area`, made smaller first (keeping its shape) when it cannot fit as it is.
WindowPlacement fittedInto(const DesktopArea& area, const WindowPlacement& window,
                           const WindowFrame& frame);

}  // namespace eng
