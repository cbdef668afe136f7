// SPDX-License-Identifier: MIT
// The material shades the scenery and icons are painted with, all taken by name from the
// game's palette so that nothing here can drift from it.
#pragma once

#include "tools/artgen/families/scenery/Paint.h"

#include <string>

#include "tools/artgen/Palette.h"

namespace scenery::ramps {

/// Takes the palette's named colours; every family calls it before painting.
void usePalette(const art::Palette& palette);
/// A palette colour by name; throws std::out_of_range for an unknown name.
Rgba colour(const std::string& name);
/// Four palette colours, darkest first.
Shades make(const char* darkest, const char* shadow, const char* base, const char* light);

Shades gold();
Shades wood();
Shades steel();
Shades red();
Shades orange();
Shades green();
Shades leaf();
Shades blue();
Shades magenta();
Shades purple();
Shades cream();
Shades white();
Shades dark();
Shades dirt();
Shades yellow();

/// One colour for every shade.
Shades solid(Rgba c);

}  // namespace scenery::ramps
