// SPDX-License-Identifier: MIT
#include "core/ScrambledTable.h"

#include "core/TableCipher.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

std::vector<TableRow> readScrambledCSV(std::string_view fileName,
                                       std::span<const std::string_view> requiredColumns) {
    const std::string plain =
        unscramble(eng::FileUtils::instance().readText(fileName), tableKey(fileName));
    ParsedTable table = parseTable(plain, requiredColumns);
    for (const RejectedLine& rejected : table.rejected) {
        eng::logWarn("table", fileName, " line ", rejected.line, " skipped: ", rejected.reason);
    }
    // rows is a member of a local, so without std::move it would be copied.
    return std::move(table.rows);
}
