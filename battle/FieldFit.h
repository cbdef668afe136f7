// SPDX-License-Identifier: MIT
#pragma once
// Keeps a floating text inside the play area for the whole of its flight.

#include "engine/scene/Node.h"

/// How much a floating text grows and drifts sideways (design units) while it flies.
struct FieldReach {
    float growth = 1.f;
    float driftLeft = 0.f;
    float driftRight = 0.f;
};

/// Shrinks `node` when, grown, it would be wider than the visible field, and moves it sideways
/// so that, grown and drifted, it stays inside. Call once it has its parent and its text.
void fitInsideTheField(eng::Node& node, FieldReach reach);
