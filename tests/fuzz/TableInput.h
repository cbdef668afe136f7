// SPDX-License-Identifier: MIT
#pragma once
// A table target's input is the plain text of one shipped table; it reaches the table's owner
// scrambled with the key of the table's file name, as the build packs it, so the fuzzer works on
// rows and fields rather than on the scramble.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/TableText.h"

namespace fuzz {

/// Puts the scrambled `plain` as the asset `fileName` and returns the rows the game's own
/// framing makes of it, for the target to look each one up with.
ParsedTable putTable(std::string_view fileName, std::string_view plain);

/// At most this many rows are looked up one by one, so that one input stays quick.
inline constexpr std::size_t kRowsLookedUp = 64;

}  // namespace fuzz
