// SPDX-License-Identifier: MIT
#pragma once
// The one policy for a look-up outside its table: the fault is logged, naming the table and the
// index, and the caller answers a neutral value (0, nothing, no change) instead of throwing or
// reading past the end. A player's game goes on; the log shows the fault.

#include <string_view>

/// True when 0 <= index < size; otherwise logs "TABLE has no entry INDEX (0 to SIZE-1)".
bool isEntryOf(std::string_view table, int index, int size);
