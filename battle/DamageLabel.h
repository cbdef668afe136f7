// SPDX-License-Identifier: MIT
#pragma once
// The number that floats up from a food when it is hit: its look, rise and extra motion by the
// kind of hit.

#include "battle/BattleTypes.h"
#include "core/BigInteger.h"
#include "engine/base/Types.h"
#include "engine/scene/Node.h"

/// The summed labels' family the damage numbers share their cap in.
inline constexpr int kDamageLabelFamily = 1;
/// More than this many numbers at once and the field is only numbers.
inline constexpr int kMostDamageLabels = 5;

/// How one kind of hit's label looks and moves (random parts already drawn).
struct DamageLabelStyle {
    eng::Vec2 offset;
    eng::Color3B colour;
    float rise = 0.f;  ///< y distance of the upward move
    float fontSize = 40.f;
    int zOrder = 85;
    float duration = 0.9f;
    /// Localised format ("generic" section) around the amount, or nullptr for the amount alone.
    const char* format = nullptr;
};

DamageLabelStyle damageLabelStyle(_damagetype type);

/// Floats the label of a hit of `amount` from `foodTop` (the food's x, y plus its height) on
/// `parent`; the label removes itself when it has faded.
void showDamageLabel(eng::Node* parent, eng::Vec2 foodTop, const BigInteger& amount,
                     _damagetype type);
