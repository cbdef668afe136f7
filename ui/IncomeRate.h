// SPDX-License-Identifier: MIT
#pragma once
// The coins a second the game brings in without a tap: the gold boxes at their own pace and the
// rich friend's coins, each raised by the buffs that act on it.

#include "core/BigInteger.h"

BigInteger coinsPerSecond();
