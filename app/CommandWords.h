// SPDX-License-Identifier: MIT
#pragma once
// The words of the game's own command-line commands (`save ...`, `store backups|restore`): the
// plain words, --data-dir DIR or --data-dir=DIR anywhere among them, and --help; and the lock
// that keeps them from rewriting a store the game is playing on.

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/StoreLock.h"

struct CommandWords {
    std::vector<std::string> plain;
    bool help = false;
};

/// Sets the data folder when the words name one; nullopt (with the reason on `err`, naming
/// `command`) for an unknown option or a --data-dir without a folder.
std::optional<CommandWords> readCommandWords(const std::vector<std::string>& words,
                                             const std::string& command, std::ostream& err);

/// The data folder's lock, or nullptr with a message on `err` when the game holds it.
std::unique_ptr<eng::StoreLock> lockDataFolder(const std::string& command, std::ostream& err);
