#pragma once
// Sprites of the game's pixel art: scaled up without smoothing.

#include <string_view>

#include "engine/scene/Sprite.h"

/// A sprite of `imageName` drawn with nearest-neighbour sampling (an empty sprite when the image
/// is missing, as with any sprite).
eng::Sprite* createPixelSprite(std::string_view imageName);
