// SPDX-License-Identifier: MIT
// Reading the table sources that some pictures follow (rental items, option pictures).
#pragma once

#include <string>
#include <vector>

namespace scenery {

/// The comma-separated cells of one line; the tables quote nothing.
std::vector<std::string> splitCells(const std::string& line);

}  // namespace scenery
