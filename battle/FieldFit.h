// SPDX-License-Identifier: MIT
#pragma once
// Keeps a floating text inside the play area for the whole of its flight, and out of the band of
// counters and menu buttons along its top, where the band would hide it.

#include "engine/scene/Node.h"

/// The height of the band along the top of the field that holds the counters and the menu
/// buttons (design units).
inline constexpr float kTopBandHeight = 240.f;

/// How much a floating text grows and drifts (design units) while it flies, besides its rise.
struct FieldReach {
    float growth = 1.f;
    float driftLeft = 0.f;
    float driftRight = 0.f;
    float driftUp = 0.f;
};

/// Shrinks `node` when, grown, it would be wider than the visible field, and moves it sideways
/// so that, grown and drifted, it stays inside. Call once it has its parent and its text.
void fitInsideTheField(eng::Node& node, FieldReach reach);

/// Moves `node` down when, risen by `rise`, grown and drifted up, it would reach into the top
/// band; never below the bottom of the field. Call once, as it starts to rise.
void keepUnderTheTopBand(eng::Node& node, float rise, FieldReach reach);
