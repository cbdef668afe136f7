// SPDX-License-Identifier: MIT
#pragma once
// Preconditions of the engine's operations. A broken one is a fault of the caller that would
// corrupt the scene graph or free an object twice, so in every build type it is reported, naming
// what was wrong and where, and the program stops there instead of carrying on corrupted.

namespace eng {

/// Where a check stands in the code. The compiler's builtins rather than std::source_location,
/// which the web build's standard library lacks.
struct CallSite {
    const char* file;
    unsigned line;
    const char* function;
};

[[noreturn]] void preconditionFailed(const char* what, const CallSite& where);

/// Stops the program with "precondition failed: WHAT (FILE:LINE, FUNCTION)" unless `holds`.
inline void require(bool holds, const char* what, const char* file = __builtin_FILE(),
                    unsigned line = __builtin_LINE(), const char* function = __builtin_FUNCTION()) {
    if (!holds) [[unlikely]]
        preconditionFailed(what, {file, line, function});
}

}  // namespace eng
