// SPDX-License-Identifier: MIT
#pragma once
// The contact sheet: every image at its size on screen, on the sky colour, labelled.

#include <vector>

#include "tools/artgen/Palette.h"
#include "tools/artgen/Registry.h"

namespace art {

/// `unitsPerPixel` design units make one pixel of the sheet; `width` is the sheet's width in
/// pixels. Images are grouped by folder in the order given.
Canvas makeContactSheet(const std::vector<Image>& images, const Palette& pal, float unitsPerPixel,
                        int width);

}  // namespace art
