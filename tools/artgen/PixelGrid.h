// SPDX-License-Identifier: MIT
#pragma once
// Hand-made sprites as text: a legend of one-character keys for palette colours, then grids.
//
//   key . clear
//   key o black
//   grid heart
//   .o.o.
//   ooooo
//   .ooo.
//   end
//
// Lines starting with '#' are comments. Every row of a grid has the same length.

#include <map>
#include <string>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Palette.h"

namespace art {

/// Throws std::runtime_error naming the file and line of a fault.
std::map<std::string, Canvas> loadPixelGrids(const std::string& path, const Palette& pal);
/// The same from text; `origin` names it in error messages.
std::map<std::string, Canvas> parsePixelGrids(const std::string& text, const Palette& pal,
                                              const std::string& origin);

}  // namespace art
