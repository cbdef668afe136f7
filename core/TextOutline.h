// SPDX-License-Identifier: MIT
#pragma once
// An outline that makes a coloured text read over the bright field, whatever lies behind it.

#include "engine/base/Types.h"
#include "engine/scene/Label.h"

/// The palette's darkest colour for a light text, white for a dark one: whichever stands
/// further from `fill` in contrast.
eng::Color4B outlineColourFor(eng::Color3B fill);

/// Rings `label`'s glyphs with outlineColourFor its colour.
void addContrastOutline(eng::Label& label);
