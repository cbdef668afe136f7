#pragma once
// The payload of "DamageEvent": what kind of hit a food took, and whether it was automatic.

struct DamageEventData {
    int type = 0;         ///< a _damagetype
    bool isAuto = false;  ///< the flag the food's Damage received
};
