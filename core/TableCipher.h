// SPDX-License-Identifier: MIT
#pragma once
// The scramble of the shipped data tables: a repeating XOR key made from the file's own name,
// with one filler byte after every full key length. It keeps casual editors out of the design
// data; it protects nothing secret.

#include <cstdint>
#include <string>
#include <string_view>

/// The 22 letters every table's key ends with (a build setting, see assets/tables.cmake).
std::string_view tableKeySuffix();

/// The key for a table file: the name up to its last "." (all of it when there is none),
/// reversed, then the suffix. "Yarvel Data - Food.vux" gives "dooF - ataD levraY" + suffix.
std::string tableKey(std::string_view fileName);

/// The plain text of a scrambled file: after every key length of unscrambled bytes one file
/// byte is dropped. An empty key leaves the bytes as they are.
std::string unscramble(std::string_view scrambled, std::string_view key);

/// The inverse: each key length of plain text XORed from the key's start, then one filler byte
/// (also after a last chunk that is exactly full; never after a shorter one).
std::string scramble(std::string_view plain, std::string_view key);
