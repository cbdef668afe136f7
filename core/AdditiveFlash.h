// SPDX-License-Identifier: MIT
#pragma once
// The flash of a sprite that is hit or picked up.

#include "engine/scene/Sprite.h"

/// Draws `sprite` added onto what lies behind it (so it lights up) for `seconds`, then normally
/// again.
void flashAdditive(eng::Sprite& sprite, float seconds);
