// SPDX-License-Identifier: MIT
#pragma once
// Small pieces the day and space scenery share.

#include "engine/scene/Sprite.h"

/// Bobs `node` up by `distance` and back, each way over its own random [shortest, longest)
/// seconds, eased in and out, for ever; but only when frames are seen. The lengths are drawn
/// either way, so the game's random stream does not depend on whether anyone watches.
void bobWhenSeen(eng::Node* node, float distance, float shortest, float longest);
