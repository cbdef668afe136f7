// SPDX-License-Identifier: MIT
#pragma once
// Colours read back from a captured frame, for checks that hold whatever small thing (a star, a
// cloud, a coin) happens to pass over the spot.

#include <string>

namespace scenario {

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct PixelBox {
    int x = 0, y = 0, width = 1, height = 1;  // pixels, y down from the top of the picture
};

struct CommonColour {
    Rgb colour;
    /// Share of the box's pixels that have it, 0 to 1; 0 when the picture could not be read.
    double share = 0.0;
};

/// The colour most pixels of `box` in the PNG at `path` have.
CommonColour mostCommonColour(const std::string& path, PixelBox box);

}  // namespace scenario
