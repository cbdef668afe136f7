// SPDX-License-Identifier: MIT
#pragma once
// The comma-separated framing every data table shares: lines split on "\n", fields on ",", no
// quoting, no escapes, nothing trimmed. Line 0 names the columns; each further line is a row.

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The pieces of `text` between occurrences of `delimiter`, in order. Empty pieces stay (two
/// delimiters in a row, a delimiter at the end); no delimiter gives the whole text; the empty
/// text gives one empty piece. An empty delimiter gives the whole text.
std::vector<std::string> splitText(std::string_view text, std::string_view delimiter);
/// The same pieces as views into `text`.
std::vector<std::string_view> splitTextViews(std::string_view text, std::string_view delimiter);

/// One data row: column name to the field's text. A name given twice keeps the later field.
using TableRow = std::map<std::string, std::string, std::less<>>;

/// The field's text; empty when the row has no such column.
const std::string& field(const TableRow& row, std::string_view column);
/// The whole number the field starts with, read by its leading digits as the tables' owners
/// always have ("12abc" is 12); 0 when it starts with none or the row has no such column.
int number(const TableRow& row, std::string_view column);

/// A line of the plain text that was not made a row, and why (line numbers from 1, the header
/// being line 1).
struct RejectedLine {
    std::size_t line = 0;
    std::string reason;
};

struct ParsedTable {
    std::vector<std::string> columns;
    std::vector<TableRow> rows;
    std::vector<RejectedLine> rejected;
};

/// Rows of a plain table text, in file order, header excluded. An empty line, a row with more
/// fields than the header, and a row lacking one of `requiredColumns` are rejected rather than
/// guessed at. The empty text is an empty table.
ParsedTable parseTable(std::string_view plain,
                       std::span<const std::string_view> requiredColumns = {});
