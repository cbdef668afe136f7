// SPDX-License-Identifier: MIT
#include "engine/app/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

/// The room `area` leaves inside the frame.
int roomAcross(const DesktopArea& area, const WindowFrame& frame) {
    return area.width - frame.left - frame.right;
}

int roomDown(const DesktopArea& area, const WindowFrame& frame) {
    return area.height - frame.top - frame.bottom;
}

/// Whole pixels of a side no window goes below.
int side(double pixels) {
    return std::max(kMinWindowSide, static_cast<int>(std::floor(pixels + 1e-3)));
}

/// The position along one axis that keeps [at, at + size] (framed by `before` and `after`) in
/// [start, start + length], moving it the least; a window larger than the room keeps its start.
int keptInside(int at, int size, int before, int after, int start, int length) {
    const int lowest = start + before;
    const int highest = start + length - after - size;
    return std::max(lowest, std::min(at, highest));
}

}  // namespace

WindowPlacement largestWindowIn(const DesktopArea& area, float heightPerWidth,
                                const WindowFrame& frame) {
    const double across = std::max(roomAcross(area, frame), kMinWindowSide);
    const double down = std::max(roomDown(area, frame), kMinWindowSide);
    const double shape = heightPerWidth > 0.f ? heightPerWidth : 1.0;
    double width = across;
    double height = width * shape;
    if (height > down) {
        height = down;
        width = height / shape;
    }
    WindowPlacement p;
    p.width = side(width);
    p.height = side(height);
    // Centred in the area, frame and all.
    p.x = area.x + frame.left + (roomAcross(area, frame) - p.width) / 2;
    p.y = area.y + frame.top + (roomDown(area, frame) - p.height) / 2;
    return p;
}

WindowPlacement fittedInto(const DesktopArea& area, const WindowPlacement& window,
                           const WindowFrame& frame) {
    WindowPlacement p = window;
    const int across = roomAcross(area, frame);
    const int down = roomDown(area, frame);
    if ((p.width > across || p.height > down) && p.width > 0 && p.height > 0) {
        const double shrink =
            std::min(static_cast<double>(across) / p.width, static_cast<double>(down) / p.height);
        p.width = side(p.width * shrink);
        p.height = side(p.height * shrink);
    }
    p.x = keptInside(p.x, p.width, frame.left, frame.right, area.x, area.width);
    p.y = keptInside(p.y, p.height, frame.top, frame.bottom, area.y, area.height);
    return p;
}

}  // namespace eng
