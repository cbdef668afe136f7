// SPDX-License-Identifier: MIT
#pragma once
// Every heap allocation of the process is counted: malloc, calloc, realloc and the aligned forms,
// whoever calls them (operator new, SDL, SQLite, GMP).

#include <cstdint>

namespace allocations {

/// Allocations since the process began.
std::uint64_t count();

}  // namespace allocations
