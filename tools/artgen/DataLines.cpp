// SPDX-License-Identifier: MIT
#include "tools/artgen/DataLines.h"

#include "tools/common/SourceLines.h"

namespace art {

std::vector<DataLine> readDataLines(const std::string& path) {
    const std::vector<std::string> all = tools::readSourceLines(path);
    std::vector<DataLine> lines;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto first = all[i].find_first_not_of(" \t");
        if (first == std::string::npos || all[i][first] == '#') continue;
        lines.push_back({static_cast<int>(i) + 1, all[i]});
    }
    return lines;
}

}  // namespace art
