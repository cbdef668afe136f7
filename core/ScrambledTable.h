// SPDX-License-Identifier: MIT
#pragma once
// Loading one shipped data table: the file through the asset search folders, unscrambled with
// the key of its name, split into rows. Each owner then reads its columns by name.

#include <span>
#include <string_view>
#include <vector>

#include "core/TableText.h"

/// The rows of the table file `fileName`, in file order. A missing file is an empty table.
/// Lines that cannot be rows (see parseTable) are skipped, each with a warning naming the file
/// and the line. The caller logs its row count.
std::vector<TableRow> readScrambledCSV(std::string_view fileName,
                                       std::span<const std::string_view> requiredColumns = {});
