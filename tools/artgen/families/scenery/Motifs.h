// SPDX-License-Identifier: MIT
// Motifs several icons share (a sword, a coin, a gift box...), drawn in a box given by its
// top left corner and its size, so one motif serves icons of any size.
#pragma once

#include "tools/artgen/families/scenery/Paint.h"

namespace scenery {

struct Frame {
    float x = 0, y = 0, size = 16;  // the motif's 16 x 16 design box
    float px(float u) const { return x + u * size / 16; }
    float py(float v) const { return y + v * size / 16; }
    float len(float d) const { return d * size / 16; }
};

Mask star(float cx, float cy, float outer, float inner, int points = 5);

/// A sword from the lower left to the upper right.
void drawSword(Painter& p, Frame f);
/// A sword standing upright, point up.
void drawSwordUp(Painter& p, Frame f);
void drawCoinMotif(Painter& p, Frame f);
void drawCubeMotif(Painter& p, Frame f);
void drawClockMotif(Painter& p, Frame f, const Shades& body);
void drawSnowflake(Painter& p, Frame f);
/// A wrapped box: body, ribbon, bow; the emblem space is the front face below the lid.
void drawGift(Painter& p, Frame f, const Shades& body, const Shades& ribbon);
void drawCloudMotif(Painter& p, Frame f, const Shades& ramp);
/// A fat arrow pointing up (dir -1) or down (dir +1) centred at (cx, cy).
void drawArrowMotif(Painter& p, Frame f, float cx, float cy, int dir, const Shades& ramp);
void drawGear(Painter& p, Frame f);
void drawHeart(Painter& p, Frame f, const Shades& ramp);
void drawBomb(Painter& p, Frame f);
void drawBurst(Painter& p, Frame f, const Shades& ramp);
void drawSparkle(Painter& p, int x, int y);

}  // namespace scenery
