// SPDX-License-Identifier: MIT
#pragma once
// The rules a data table's source must keep before it is packed: the framing every table shares,
// and per table the columns its owner reads with the values they may hold. Used by the table
// tool at build time, so a broken source stops the build with its line and the reason.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TableKind { food, timebuff, drip, rental, text };

/// "food", "timebuff", "drip", "rental", "text".
std::optional<TableKind> tableKindNamed(std::string_view name);
std::string_view tableKindName(TableKind kind);

struct TableFault {
    std::size_t line = 0;  ///< line of the source file, from 1 (the header)
    std::string reason;
};

/// The shared framing: UTF-8; "\n" line ends only and exactly one at the end of the file; a
/// header with no empty or repeated column name; no empty line; every row exactly as many
/// fields as the header.
std::vector<TableFault> checkTableFraming(std::string_view source);

/// The framing, then the columns that `kind`'s owner reads: present in the header, every value
/// of the right form and range, keys unique, and the rules between columns and rows.
std::vector<TableFault> checkTable(std::string_view source, TableKind kind);

/// The argument conversions of a printf format, in order, each as its length modifier and
/// conversion letter ("%5.2f" gives "f", "%lld" gives "lld"); "%%" is a literal and counts not.
/// A "%" that starts no conversion is taken literally.
std::vector<std::string> formatPlaceholders(std::string_view format);
