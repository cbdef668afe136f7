// SPDX-License-Identifier: MIT
#pragma once
// The information popup of a tapped buff icon.

#include "state/BuffTypes.h"

class SceneStage;

/// Opens the buff's information popup beside its icon (rental buffs on the right, the others on
/// the left), closing any other popup, and plays the info sound.
void showBuffInfoPopup(SceneStage& scene, const buffdata& buff);
