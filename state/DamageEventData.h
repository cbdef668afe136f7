// SPDX-License-Identifier: MIT
#pragma once
// The payload of the damage event: what kind of hit a food took, and whether it was automatic.

#include "state/DamageType.h"

struct DamageEventData {
    _damagetype type = _damagetype::normal;
    bool isAuto = false;  ///< the flag the food's Damage received
};
