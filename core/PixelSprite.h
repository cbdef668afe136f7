// SPDX-License-Identifier: MIT
#pragma once
// The game's pixel art is scaled up without smoothing: every picture of it is drawn with
// nearest-neighbour sampling, and this is the one place that says so.

#include <string_view>

#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

/// Draws `texture` as pixel art; nullptr is left alone.
void usePixelFilter(eng::Texture* texture);
/// A sprite of `imageName` drawn as pixel art (an empty sprite when the image is missing, as with
/// any sprite).
eng::Sprite* createPixelSprite(std::string_view imageName);
/// Gives `sprite` (the hero, a coin, a food...) the image `imageName`, drawn as pixel art; false
/// when the image is missing.
bool setPixelTexture(eng::Sprite& sprite, std::string_view imageName);
/// The cached texture of `imageName`, drawn as pixel art; nullptr when the image is missing.
eng::Texture* pixelTexture(std::string_view imageName);
