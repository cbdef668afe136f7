// SPDX-License-Identifier: MIT
#pragma once
// How the game's scenes meet the screen: laid out for one play area, each layer held in a scene
// of the visible size.

#include "engine/base/Types.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

/// Lays the screen out for the play area, 1000 design units wide (the height follows the shape
/// the play area took at start); returns the visible size.
eng::Size usePlayArea();
/// The play area's height in design units, for the shape it took at start.
float playAreaHeight();
/// The middle of all that is shown: the play area, and the side panel beside it in a landscape
/// window.
eng::Vec2 playAreaMiddle();
/// A new scene of the visible size holding `layer`; nullptr when there is no layer.
eng::Scene* createSceneHolding(eng::Node* layer);
