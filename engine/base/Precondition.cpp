// SPDX-License-Identifier: MIT
#include "engine/base/Precondition.h"

#include <cstdio>
#include <cstdlib>

namespace eng {

void preconditionFailed(const char* what, const CallSite& where) {
    // Straight to stderr: the log may be silenced or sent elsewhere, and this is the last word.
    std::fprintf(stderr, "precondition failed: %s (%s:%u, %s)\n", what, where.file, where.line,
                 where.function);
    std::fflush(stderr);
    std::abort();
}

}  // namespace eng
