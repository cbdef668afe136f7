// SPDX-License-Identifier: MIT
#pragma once
// The faces of the food monsters: eyes that look toward the hero (to the left), brows and a
// mouth that get meaner with `mean` (0 cheerful .. 3 furious).

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Palette.h"

namespace art {

struct FaceStyle {
    float spacing = 6;  // pixels between the eyes' middles
    int mean = 0;
    bool fangs = false;
    int variant = 0;  // picks among mouths of the same meanness
};

void drawFace(Canvas& c, const Palette& pal, Pt centre, const FaceStyle& style);

}  // namespace art
