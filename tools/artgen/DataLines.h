// SPDX-License-Identifier: MIT
#pragma once
// The meaningful lines of a text source: neither blank nor a comment ('#' as the first word).

#include <string>
#include <vector>

namespace art {

struct DataLine {
    int number = 0;  // from 1, for messages that point at the line
    std::string text;
};

/// Throws std::runtime_error when the file cannot be read.
std::vector<DataLine> readDataLines(const std::string& path);

}  // namespace art
