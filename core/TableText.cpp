// SPDX-License-Identifier: MIT
#include "core/TableText.h"

#include <algorithm>
#include <cstdlib>

std::vector<std::string_view> splitTextViews(std::string_view text, std::string_view delimiter) {
    std::vector<std::string_view> pieces;
    if (delimiter.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    std::size_t start = 0;
    while (true) {
        // For "a,,b" the finds stop at 1 and 2, giving "a" and an empty piece; the tail after the
        // loop adds "b".
        const std::size_t end = text.find(delimiter, start);
        if (end == std::string_view::npos) break;
        pieces.push_back(text.substr(start, end - start));
        start = end + delimiter.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::vector<std::string> splitText(std::string_view text, std::string_view delimiter) {
    const std::vector<std::string_view> views = splitTextViews(text, delimiter);
    return {views.begin(), views.end()};
}

const std::string& field(const TableRow& row, std::string_view column) {
    // Static, so the returned reference stays valid after the call when the column is missing.
    static const std::string empty;
    const auto it = row.find(column);
    return it == row.end() ? empty : it->second;
}

int number(const TableRow& row, std::string_view column) {
    return std::atoi(field(row, column).c_str());
}

namespace {

std::string missingColumnIn(const TableRow& row, std::span<const std::string_view> required) {
    for (std::string_view column : required) {
        // Presence is what counts: an empty field still satisfies a required column.
        if (row.find(column) == row.end()) return std::string(column);
    }
    return {};
}

}  // namespace

ParsedTable parseTable(std::string_view plain, std::span<const std::string_view> requiredColumns) {
    ParsedTable table;
    const std::vector<std::string_view> lines = splitTextViews(plain, "\n");
    // The split gives at least one piece even for empty text, so front() always exists.
    const std::vector<std::string_view> header = splitTextViews(lines.front(), ",");
    table.columns.assign(header.begin(), header.end());

    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t lineNumber = i + 1;
        // A text that ends in "\n" has an empty last piece, so it also gets a rejection here.
        if (lines[i].empty()) {
            table.rejected.push_back({lineNumber, "empty line"});
            continue;
        }
        const std::vector<std::string_view> fields = splitTextViews(lines[i], ",");
        // A shorter line passes: two fields under three distinct column names make a row without
        // the third, rejected below only if that column is required.
        if (fields.size() > header.size()) {
            table.rejected.push_back({lineNumber, std::to_string(fields.size()) +
                                                      " fields under a header of " +
                                                      std::to_string(header.size())});
            continue;
        }
        TableRow row;
        for (std::size_t j = 0; j < fields.size(); ++j) {
            row.insert_or_assign(std::string(header[j]), std::string(fields[j]));
        }
        const std::string missing = missingColumnIn(row, requiredColumns);
        if (!missing.empty()) {
            table.rejected.push_back({lineNumber, "no \"" + missing + "\" field"});
            continue;
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}
