// SPDX-License-Identifier: MIT
#pragma once
// Small pieces the day and space scenery share.

#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"

/// Up by `distance` and back, each way over its own random [shortest, longest) seconds, eased
/// in and out, for ever.
eng::Action* bobForever(float distance, float shortest, float longest);
