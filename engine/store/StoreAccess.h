// SPDX-License-Identifier: MIT
#pragma once
// Whether the player's settings store can be written at all, asked before anything is played or
// changed: a game that cannot save must say so rather than play a blank game and lose it all.

#include <string>

namespace eng {

/// Why the settings store file `fileName` in `folder` cannot be written: the folder cannot be
/// made or written (read-only, the disk full), or the file (or its -wal or -shm) is a folder, a
/// pipe, a device or read-only. Empty when it can be.
std::string whyStoreCannotBeWritten(const std::string& folder, const std::string& fileName);

}  // namespace eng
