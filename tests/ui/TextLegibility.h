// SPDX-License-Identifier: MIT
#pragma once
// Reads, off a drawn frame, how legible each visible text label is: the height of a capital
// letter in pixels and the contrast of its colour against what lies behind it.

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace legibility {

struct TextReading {
    std::string text;
    std::string font;
    float size = 0.f;
    /// Height in pixels of the label's "H", as rasterised and scaled on screen.
    float capPixels = 0.f;
    /// Contrast ratio of the glyphs (their colour at their displayed opacity) against the
    /// colour most of the label's box shows on the frame, 1 to 21; for an outlined label, of
    /// the glyphs' colour against the outline's.
    double contrast = 1.0;
};

/// Every label under `root` that shows on `frame` (visible, not transparent, not empty, its
/// middle inside the play area and inside any scroll view around it). The screen must still have
/// the frame's size, so the labels' places map to the frame's pixels.
std::vector<TextReading> readTexts(const eng::Node& root, SDL_Surface* frame);

/// The readings, one a line, for a failure message or a report.
std::string describe(const std::vector<TextReading>& readings);

}  // namespace legibility
