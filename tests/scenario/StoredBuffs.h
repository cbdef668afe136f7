// SPDX-License-Identifier: MIT
#pragma once
// The hero's buff list as a run left it in the store.

#include <vector>

#include "state/BuffTypes.h"
#include "tests/scenario/GameRun.h"

namespace scenario {

/// The records of the saved buff list, in order; none when it was never written.
std::vector<buffdata> storedBuffs(const StoreDump& store);

}  // namespace scenario
