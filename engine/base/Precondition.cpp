// SPDX-License-Identifier: MIT
#include "engine/base/Precondition.h"

#include <cstdio>
#include <cstdlib>

namespace eng {

void preconditionFailed(const char* what, const std::source_location& where) {
    // Straight to stderr: the log may be silenced or sent elsewhere, and this is the last word.
    std::fprintf(stderr, "precondition failed: %s (%s:%u, %s)\n", what, where.file_name(),
                 static_cast<unsigned>(where.line()), where.function_name());
    std::fflush(stderr);
    std::abort();
}

}  // namespace eng
