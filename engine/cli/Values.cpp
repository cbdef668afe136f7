// SPDX-License-Identifier: MIT
#include "engine/cli/Values.h"

#include "engine/base/Printable.h"

namespace eng::cli {

std::string notA(const std::string& what, std::string_view text) {
    // Appended piece by piece: GCC 12's optimiser wrongly warns about the concatenation.
    std::string out = "\"";
    out += printable(text);
    out += "\" is not ";
    out += what;
    return out;
}

}  // namespace eng::cli
