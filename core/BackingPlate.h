// SPDX-License-Identifier: MIT
#pragma once
// A dark plate behind a text that floats over the bright field, so it reads over any sky.

#include "engine/scene/Label.h"

/// Puts a plate of the palette's darkest colour behind `label`, a little larger than its text;
/// the label's opacity then fades the plate with it.
void addBackingPlate(eng::Label& label);
