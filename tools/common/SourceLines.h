// SPDX-License-Identifier: MIT
#pragma once
// Reading the text sources the tools turn into game files, line by line.

#include <string>
#include <vector>

namespace tools {

/// Every line of the text file at `path`, in order (line n at index n - 1, for messages that
/// point at it). Throws std::runtime_error when the file cannot be read.
std::vector<std::string> readSourceLines(const std::string& path);

}  // namespace tools
