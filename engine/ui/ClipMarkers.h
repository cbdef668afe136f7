// SPDX-License-Identifier: MIT
#pragma once
// Two marker nodes that bracket a parent's drawing with a clip rectangle (private to engine/ui):
// the start marker, added at the lowest z, clips to the parent's content rectangle; the end
// marker, added at the highest z, restores the clip that was there before.

#include "engine/scene/Node.h"

namespace eng {

Node* createClipStart();
Node* createClipEnd();

}  // namespace eng
