// SPDX-License-Identifier: MIT
#pragma once
// Preconditions of the engine's operations. A broken one is a fault of the caller that would
// corrupt the scene graph or free an object twice, so in every build type it is reported, naming
// what was wrong and where, and the program stops there instead of carrying on corrupted.

#include <source_location>

namespace eng {

[[noreturn]] void preconditionFailed(const char* what, const std::source_location& where);

/// Stops the program with "precondition failed: WHAT (FILE:LINE, FUNCTION)" unless `holds`.
inline void require(bool holds, const char* what,
                    const std::source_location& where = std::source_location::current()) {
    if (!holds) [[unlikely]]
        preconditionFailed(what, where);
}

}  // namespace eng
