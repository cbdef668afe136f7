// SPDX-License-Identifier: MIT
#pragma once
// The design table sources (assets/tables/*.csv) and this folder's own data tables, read the way
// the packer sees them: the one final line feed dropped, then the framing every table shares.

#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "core/TableSource.h"
#include "core/TableText.h"

inline std::string tableSourcePath(std::string_view fileName) {
    return std::string(YARVEL_SOURCE_DIR) + "/assets/tables/" + std::string(fileName);
}

inline std::string testDataPath(std::string_view fileName) {
    return std::string(YARVEL_SOURCE_DIR) + "/tests/core/data/" + std::string(fileName);
}

/// The rows of a source table; a line the framing rejects fails the calling test.
inline ParsedTable readTableSource(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << "cannot open " << path;
    std::ostringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    EXPECT_TRUE(source.ends_with('\n')) << path << " must end with one line feed";
    ParsedTable table = parseTable(plainFromSource(source));
    for (const RejectedLine& line : table.rejected) {
        ADD_FAILURE() << path << ":" << line.line << ": " << line.reason;
    }
    return table;
}

/// A column holding a whole number (an optional "-" and digits, nothing else).
inline std::optional<int> wholeField(const TableRow& row, std::string_view column) {
    const std::string text = field(row, column);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}
