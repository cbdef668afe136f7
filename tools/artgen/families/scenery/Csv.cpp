// SPDX-License-Identifier: MIT
#include "tools/artgen/families/scenery/Csv.h"

#include <sstream>

namespace scenery {

std::vector<std::string> splitCells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, ',')) cells.push_back(cell);
    // getline yields no cell after a final comma, so "a," needs its empty second one.
    if (!line.empty() && line.back() == ',') cells.emplace_back();
    return cells;
}

}  // namespace scenery
