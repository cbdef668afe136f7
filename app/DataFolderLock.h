// SPDX-License-Identifier: MIT
#pragma once
// The lock that keeps the game's own commands (`save ...`, `store restore`) from rewriting a
// store the game is playing on.

#include <iosfwd>
#include <memory>
#include <string>

#include "engine/store/StoreLock.h"

/// The data folder's lock, or nullptr with a message on `err`, naming `command`, when the game
/// holds it.
std::unique_ptr<eng::StoreLock> lockDataFolder(const std::string& command, std::ostream& err);
