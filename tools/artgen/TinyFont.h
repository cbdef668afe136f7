// SPDX-License-Identifier: MIT
#pragma once
// A 3x5 pixel font for the labels of the contact sheet (digits, capitals, _ - . %).

#include <string>

#include "tools/artgen/Canvas.h"

namespace art {

/// Draws text with its top left at (x, y), 4 pixels a character; lower case is drawn as capitals
/// and unknown characters as blanks. Returns the width drawn.
int drawTinyText(Canvas& canvas, int x, int y, const std::string& text, Rgba c);
int tinyTextWidth(const std::string& text);

}  // namespace art
