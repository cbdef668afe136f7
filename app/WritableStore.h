// SPDX-License-Identifier: MIT
#pragma once
// The refusal a command that rewrites the player's store gives, before it takes the folder's
// lock or changes anything, when the store cannot be written: exit code 2 and the reason.

#include <iosfwd>
#include <string>

/// False, with "COMMAND: the saved game in DIR cannot be written: WHY; nothing changed" said on
/// `err`, when the store of the current data folder cannot be written; true when it can.
bool storeCanBeWritten(const std::string& command, std::ostream& err);
