// SPDX-License-Identifier: MIT
#include "engine/cli/Values.h"

#include "engine/base/Printable.h"

namespace eng::cli {

std::string notA(const std::string& what, std::string_view text) {
    return "\"" + printable(text) + "\" is not " + what;
}

}  // namespace eng::cli
