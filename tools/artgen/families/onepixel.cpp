// SPDX-License-Identifier: MIT
// The one white pixel that every coloured bar and particle of the game scales and tints.
#include "tools/artgen/Registry.h"

ARTGEN_FAMILY(onepixel) {
    art::Canvas pixel(1, 1);
    pixel.set(0, 0, art.pal["white"]);
    art.emit("Etc", "onepixel", pixel, 30.0f);
}
