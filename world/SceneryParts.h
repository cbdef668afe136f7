#pragma once
// Small pieces the day and space scenery share.

#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"

/// A sprite of a pixel-art image, drawn with nearest-neighbour filtering.
eng::Sprite* pixelSprite(const char* image);

/// Up by `distance` and back, each way over its own random [shortest, longest) seconds, eased
/// in and out, for ever.
eng::Action* bobForever(float distance, float shortest, float longest);
