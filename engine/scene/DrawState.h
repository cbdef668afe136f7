// SPDX-License-Identifier: MIT
#pragma once
// What a node hands to its children when the tree is drawn: where they are on screen and how much
// of its opacity and tint they inherit.

#include <cstdint>

#include "engine/base/Types.h"

namespace eng {

struct DrawState {
    /// Node space to design space (the screen, y up).
    Affine world;
    /// Opacity inherited from cascading ancestors, 0..255 (255 when nothing cascades).
    std::uint8_t opacity = 255;
    /// Tint inherited from cascading ancestors (white when nothing cascades).
    Color3B color = Color3B::white();
};

}  // namespace eng
