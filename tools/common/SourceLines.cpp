// SPDX-License-Identifier: MIT
#include "tools/common/SourceLines.h"

#include <fstream>
#include <stdexcept>

namespace tools {

std::vector<std::string> readSourceLines(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
    return lines;
}

}  // namespace tools
