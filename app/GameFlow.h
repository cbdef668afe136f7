// SPDX-License-Identifier: MIT
#pragma once
// The operations that reach across the whole game: each runs over the saved game and every
// manager of the game in play, in the order the game needs, and reaches the scene when one is up.

#include <string_view>

#include "core/BigInteger.h"
#include "engine/base/Types.h"

/// Starts the run over at day 1: coins, the two coin rows, the gold boxes, the buffs and the
/// day go; cubes, the cube rows and the friends stay; the rebirth level rises by one and its
/// lasting bonus is the one buff left. Saved in one flush.
void Rebirth();

/// Restores a cloud document and reloads the game from it; a text that is no document changes
/// nothing, and the game is still reloaded.
void OnCloudLoadDone(std::string_view text);

/// The offline popup's OK: 15 to 20 coins plus one per hour fly out of `position` (design units)
/// worth `amount` together, then "OfflinePopupCloseEvent". The caller closes the popup.
void PayOfflineEarning(const BigInteger& amount, int seconds, eng::Vec2 position);
